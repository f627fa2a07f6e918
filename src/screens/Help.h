#pragma once

#include "platform/Layer.h"
#include "screens/HeadBand.h"

// The help page: the app's version, an invitation to write to support, and the ways to the
// profile form and to the support mail.
class Help : public platform::Layer {
    Q_OBJECT
public:
    Help();
    // Writes the balance and shows the page.
    void initialize() override;

    // The invitation passage under the version line; it ships as content/help.txt.
    static QString invitation();
    // The body: the version line, three empty lines and the invitation after a blank.
    static QString bodyText();

protected:
    void build() override;

private:
    void bizeUlasin();

    HeadBand::Parts head_;
};
