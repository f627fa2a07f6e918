/*
 * Keeps a tick flag and the shown frame in step; build applies the flag as it stands by then.
 */
#include "objects/Checkbox.h"

Checkbox::Checkbox() : check_mc_(new platform::Clip(QStringLiteral("Checkbox/check_mc"))) {
    setName(QStringLiteral("Checkbox"));
    addChild(check_mc_);
}

void Checkbox::build() {
    check_mc_->gotoAndStop(check ? 2 : 1);
}

void Checkbox::update(bool force) {
    if (!check || force) {
        check = true;
        check_mc_->gotoAndStop(2);
    } else {
        check = false;
        check_mc_->gotoAndStop(1);
    }
}
