#pragma once

#include "screens/SimpleScreen.h"

// The free-credit screen: the server's campaigns and the built-in ways to earn credits.
class Kampanya : public SimpleScreen {
    Q_OBJECT
public:
    Kampanya();
    void initialize() override;
    // Fetches the campaign list; with the overlay and alerts when asked.
    void getKampanya(bool withLoader);
    // Reads a "campaigns" answer into the campaign rows.
    static void readAnswer(const QString& answer);
};
