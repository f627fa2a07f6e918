#include "platform/Stage.h"
#include "settings/FontSettings.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FontSettings::registerFonts();
    platform::Stage stage(QSizeF(450, 800));
    platform::StageView view(&stage);
    view.show();
    return app.exec();
}
