/*
 * Builds the profile code, one character per choice: 2, 3, 1 and 0 for age, relationship,
 * education and business give "O421".
 */
#include "data/Profile_db.h"

QString Profile_db::profileCode() {
    QString code;
    code += age_select == 0 || age_select == 1   ? 'G'
            : age_select == 2 || age_select == 3 ? 'O'
                                                 : 'Y';
    // The choice is a double, so a fraction such as 1.5 ends as "5", like 4.
    code += relationship_select >= 0 && relationship_select <= 3 &&
                    relationship_select == int(relationship_select)
                ? QString::number(int(relationship_select) + 1)
                : QStringLiteral("5");
    code += education_select == 0 ? '1' : education_select == 1 ? '2' : '3';
    code += business_select == 0 ? '1' : business_select == 1 ? '2' : '3';
    return code;
}
