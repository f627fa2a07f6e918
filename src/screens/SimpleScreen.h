#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "screens/HeadBand.h"

#include <QList>

// A screen of the shared look made of a head, a body text and a column of buttons at the
// bottom, each raising a navigation id. Screens that need no more than that derive from it.
class SimpleScreen : public platform::Layer {
    Q_OBJECT
public:
    struct Action {
        QString name;     // tap area name
        QString caption;  // shown on the button
        QString navId;    // raised on tap
        QString art = {}; // button art symbol
    };
    struct Config {
        QString title; // empty: no head band
        HeadBand::Left left = HeadBand::Left::None;
        bool credit = false;
        QString backNavId; // raised by back_btn
        QString body;
        QList<Action> actions;
        QString icon;     // art symbol shown above the body
        bool dim = false; // a dark overlay instead of the backdrop
    };

    explicit SimpleScreen(Config config, QGraphicsItem* parent = nullptr);

    void initialize() override;
    void setBody(const QString& text);
    platform::TextField* bodyField() const { return body_; }

protected:
    void build() override;
    // A tap on an element of this name; the default raises the configured ids.
    virtual void onTap(const QString& name);
    Config config_;
    HeadBand::Parts head_;
    platform::TextField* body_ = nullptr;
    double contentTop_ = 0;
    double contentBottom_ = 0;
};
