#pragma once

#include "platform/Layer.h"
#include "screens/HeadBand.h"

class KampanyaList;

// The free-credit screen: the server's campaigns followed by the built-in ways to earn credits
// (the countdown credit, the rewarded video, rating the app). Each row hands its tap to the
// controller through a navigation id.
class Kampanya : public platform::Layer {
    Q_OBJECT
public:
    Kampanya();

    // Redraws the balance and the list from the stored rows; before any list has arrived it
    // fetches one under the busy overlay instead.
    void initialize() override;
    void disposeTemporarily() override;

    // Fetches the campaign list. With withLoader the busy overlay is up meanwhile, the list is
    // rebuilt on the answer and a failure is told; without it the rows are only stored.
    void getKampanya(bool withLoader);
    void backClick();

    // Reads a "campaigns" answer into Kampanya_db and adds the built-in rows. "r=x" changes
    // nothing and gives false.
    static bool readAnswer(const QString& answer);
    // Appends the built-in rows the running device offers.
    static void digerKampanyalar();

    KampanyaList* list() const { return kampanya_list; }
    const HeadBand::Parts& head() const { return head_; }

protected:
    void build() override;

private:
    void kampanyaSelectClick(const QString& text);
    void izleKazan();

    HeadBand::Parts head_;
    KampanyaList* kampanya_list = nullptr;
    // The loader flag of the latest fetch; an answer acts on it, whichever fetch it answers.
    bool kampanyaSrv = false;
};
