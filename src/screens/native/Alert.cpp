/*
 * Keeps the current alert in static fields that the dialog reads when it lays itself out and when
 * a button is tapped. Both show functions overwrite every one of these fields before they call the
 * dialog, so nothing of the previous alert remains.
 */
#include "screens/native/Alert.h"

#include "screens/native/AlertDialog.h"

void Alert::show(const QString& t, const QString& m, const QString& caption, Callback callback) {
    twoButtons = false;
    title = t;
    message = m;
    yesCaption = caption;
    noCaption.clear();
    yesCallback = std::move(callback);
    noCallback = {};
    if (dialog)
        dialog->initialize();
}

void Alert::showYesNo(const QString& t, const QString& m, const QString& yes, const QString& no,
                      Callback yesCb, Callback noCb) {
    twoButtons = true;
    title = t;
    message = m;
    yesCaption = yes;
    noCaption = no;
    yesCallback = std::move(yesCb);
    noCallback = std::move(noCb);
    if (dialog)
        dialog->initialize();
}

// Leaves the dialog pointer alone and doesn't hide a dialog that is showing.
void Alert::reset() {
    twoButtons = false;
    title.clear();
    message.clear();
    yesCaption.clear();
    noCaption.clear();
    yesCallback = {};
    noCallback = {};
}
