#pragma once

#include "core/modules/modulekey.h"
#include "core/modules/passwordverifier.h"

// Every process that opens a module must show the module its password, and
// the slow hash makes that cost a fifth of a second per module: more than
// showing a chapter or running a search. A process that has seen the
// password accepted therefore leaves a tag in the settings file, and later
// processes that find the tag skip the slow hash.
//
// A tag is a fast keyed hash of the password, so whoever reads it could test
// guesses quickly. Tags are therefore kept only for the password that the
// settings file itself holds in the clear: for anyone able to read the tag,
// there is nothing left to guess. A password given in the environment is
// checked the slow way in every process, and so is a key without settings.

inline constexpr qsizetype RememberedPasswordsKept = 32;

// True when a tag of the key's password for this verifier stands in the
// key's settings and the password is the one those settings hold.
[[nodiscard]] bool PasswordAcceptedBefore(const PasswordVerifier& verifier, const ModuleKey& key);

// Leaves the tag in the key's settings for the next process, when the
// password is the settings' own; the newest RememberedPasswordsKept tags are
// kept. A failed write costs only the next process's time.
void RememberPasswordAccepted(const PasswordVerifier& verifier, const ModuleKey& key);
