#pragma once

#include "standin_form.h"
#include "standin_state.h"

#include <QString>
#include <QStringList>

namespace standin {

// The actions of the main service, by their "do" value.
QStringList mainServiceActions();

// The answer of the main service to one form, with its effect on the state. baseUrl
// ("http://127.0.0.1:PORT") replaces "{base}" in the picture and target links.
QString mainServiceAnswer(State& state, const Fields& form, const QString& baseUrl);

// The comment service: the next pool comment not yet given to the form's profile code.
QString commentServiceAnswer(State& state, const Fields& form);

// The push sender's answer; the app never reads it.
QString pushSenderAnswer();

// The 30-field register answer of a device, without side effects.
QString registerAnswer(const State& state, const Device& device);

} // namespace standin
