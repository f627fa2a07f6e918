#pragma once

#include "data/Kampanya_db.h"
#include "platform/Art.h"
#include "platform/Event.h"
#include "platform/Layer.h"
#include "platform/TextField.h"

#include <QPointer>

class Background;

// The page of one link campaign: its remote picture, a use button captioned with the row's
// btnText and a close button. A confirmed use adds the campaign's credits, closes every screen
// and opens the campaign's link; the next activation congratulates the user.
class KampanyaRead : public platform::Layer {
    Q_OBJECT
public:
    KampanyaRead();
    ~KampanyaRead() override;

    // Opens the page for Kampanya_db::list_selected and starts loading its picture.
    void initialize() override;
    // Stops waiting for the picture, drops it and hides the page.
    void disposeTemporarily() override;
    void backClick();

    platform::Sprite* picture() const { return img_mc.data(); }
    platform::TextField* infoField() const { return info_txt; }
    const KampanyaRow& row() const { return row_; }

protected:
    void build() override;

private:
    void imageUpload();
    void imageSizeChange();
    void imageError();
    void userImageDown();
    void stopPolling();
    void dropPicture();
    void showButton(platform::Clip* button, platform::TextField* caption, const QString& text,
                    double y);
    void kampanyaDown();
    void kampanyaDownSuccess();
    void kampanyaError();

    Background* background_ = nullptr;
    platform::TextField* info_txt = nullptr;
    QPointer<platform::Sprite> img_mc;
    platform::Clip* indir_mc = nullptr;
    platform::Clip* kapat_mc = nullptr;
    platform::TextField* indir_txt = nullptr;
    platform::TextField* kapat_txt = nullptr;
    platform::ListenerId frameListener_ = 0;
    KampanyaRow row_;
};
