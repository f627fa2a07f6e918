#pragma once

#include "platform/Layer.h"
#include "platform/TextField.h"
#include "screens/HeadBand.h"

#include <QStringList>

#include <array>

// The profile form: four questions (age, relationship, education, work) whose answers are
// stored with the profile code that shapes the fetched reader comments. A tap on a row's right
// half steps to its next option; "Kaydet" is the only way out.
class Profile : public platform::Layer {
    Q_OBJECT
public:
    Profile();
    // Writes the current choices' option texts and shows the form.
    void initialize() override;

protected:
    void build() override;

private:
    struct Row {
        const char* key; // yas, iliski, egitim, is
        const char* title;
        const QStringList* options;
        double* choice;
    };
    static const std::array<Row, 4>& rows();
    // The option text of a choice; a stored choice outside the list shows nothing.
    static QString optionText(const Row& row);

    void drawGame();
    void updateText();
    void nextOption(const Row& row);
    void bilgileriKaydet();

    HeadBand::Parts head_;
    std::array<platform::TextField*, 4> optionFields_{};
    std::array<double, 4> optionLeft_{}; // where each option text is centred, in its band
    std::array<double, 4> optionWidth_{};
    double bandHeight_ = 0;
};
