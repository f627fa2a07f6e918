// Feeds arbitrary bytes to everything that reads outside input: the server's answers and the
// local store file.
#include "StartProject.h"
#include "data/Kampanya_db.h"
#include "screens/Kampanya.h"
#include "tarot/Card.h"
#include "tarot/Falci.h"
#include "user/User.h"
#include "utils/AppSharedObject.h"
#include "utils/TimeUtil.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_answers";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    bool noOfferDate = false;
    StartProject::readRegisterAnswer(text, &noOfferDate);
    User::setServerDateTime(text);
    Kampanya::readAnswer(text);
    for (const KampanyaRow& r : Kampanya_db::list_ar)
        (void)r.dsc.size();
    Falci::setCommentRead(text);
    (void)Falci::fallar();
    const QList<int> codes = Card::parseCardList(text);
    for (int c : codes)
        (void)Card::name(c);

    // A store file: its record list goes through the interpretation-time rule.
    if (auto obj = AppSharedObject::parse(bytes)) {
        // As a side file of saves made while the store could not be read, joined to itself.
        (void)AppSharedObject::joinSaved(*obj, *obj);
        const QJsonValue fal = obj->value(AppSharedObject::user_fal);
        if (fal.isArray()) {
            User::FAL = fal.toArray();
            User::TODAY = QStringLiteral("2027-01-01");
            User::CLOCK = QStringLiteral("12:00:00");
            User::listUpdateControl();
        }
    }
    User::reset();
    Falci::reset();
    Kampanya_db::reset();
    return 0;
}
