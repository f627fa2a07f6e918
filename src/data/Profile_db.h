/*
 * Keeps the form's option texts beside the chosen positions, which profileCode() condenses into a
 * short code. The state is static, so all users of the form share one set of choices.
 */
#pragma once

#include <QString>
#include <QStringList>

// The profile form's options, the user's choices and the profile code.
class Profile_db {
public:
    // profileCode() works with positions, so reordering or inserting options changes the codes.
    inline static const QStringList age = {"18-24 yaş arası", "25-34 yaş arası", "35-44 yaş arası",
                                           "45-54 yaş arası", "55-64 yaş arası", "65 yaş üstü"};
    inline static const QStringList relationship = {"Bekarım", "İlişkim var", "Nişanlıyım",
                                                    "Evliyim", "Boşandım"};
    // The last three options share the code digit 3.
    inline static const QStringList education = {"Üniversite", "Lise", "Ortaokul", "İlkokul",
                                                 "Diğer"};
    inline static const QStringList business = {"Çalışıyorum", "Çalışmıyorum", "Öğrenciyim"};

    // Position 0 is the first option, so untouched choices give "G111".
    inline static double age_select = 0;
    inline static double relationship_select = 0;
    inline static double education_select = 0;
    inline static double business_select = 0;
    inline static QString userProfile;
    inline static QString sendProfile;

    // The four-character code of the current choices.
    static QString profileCode();

    static void reset() {
        age_select = relationship_select = education_select = business_select = 0;
        userProfile.clear();
        sendProfile.clear();
    }
};
