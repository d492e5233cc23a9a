#pragma once

#include <QString>

class Settings;

// What a module is opened with (ModuleDatabase::Open): the password, and the
// settings it was read from. Settings that hold this very password remember
// the modules that accepted it, so that later processes skip the slow check
// (rememberedpasswords.h); and when the password is empty, they tell whether
// one could have been read at all. The settings outlive every use of the key.
struct ModuleKey {
    // A password alone, as tests and a module being checked have it: every
    // open pays the slow check, and nothing is remembered. Not explicit, so
    // that a password stands wherever a key is asked for.
    ModuleKey(QString password) : password(std::move(password)) {}
    ModuleKey(QString password, Settings& settings)
        : password(std::move(password)), settings(&settings)
    {
    }

    QString password;
    Settings* settings = nullptr;
};
