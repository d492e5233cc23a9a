#pragma once

#include "core/modules/moduleformat.h"
#include "core/scripture/canon.h"
#include "core/search/searchrequest.h"
#include "core/text/richtext.h"

class Settings;

#include <QStringList>

#include <optional>

// One function per versora-tool command. Each receives the arguments that
// follow the command's name, makes the settings it needs
// (Settings::InConfigFolder) before it reads them, prints its output to
// standard output and its errors to standard error, and returns the process
// exit status.

struct ToolCommand {
    const char* name;
    const char* synopsis; // the arguments, as shown in the usage text
    int (*run)(const QStringList& arguments);
};

// Removes "NAME VALUE" from the arguments and stores VALUE; leaves `value`
// alone when NAME is absent. False (with a message on standard error) when
// NAME comes last, without its value.
[[nodiscard]] bool TakeOption(QStringList& arguments, const char* name,
                              std::optional<QString>& value);

// Removes "--modules DIR" from the arguments and, when present, makes DIR the
// folder modules are read from and written to. False (with a message on
// standard error) when the option lacks its value.
bool TakeModuleDirectoryOption(QStringList& arguments);

// The one rule for a module code typed to any command: the code of a known
// translation (ModuleKind::Bible), dictionary (ModuleKind::Dictionary) or
// commentary (ModuleKind::Commentary), built in or further, typed in any
// case ("kjv" -> "KJV", "sparv" -> "SpaRV"); nothing, with "versora-tool:
// 'X' is not a translation (known: ...)", "... is not a dictionary ..." or
// "... is not a commentary ..." on standard error, for any other
// text, so that a typed code never names a file outside the module folder.
// The command then exits with 2; a known module that is missing or cannot
// be read fails when it is opened, with 1.
[[nodiscard]] std::optional<QString> KnownModuleCode(const QString& typed, ModuleKind kind);

// The "CODE REF" of a command that reads one place of one module, where an
// unquoted "Song of Solomon 2" arrives as several arguments.
struct ModulePlace {
    QString code;
    Reference reference;
};
// Says what is wrong on standard error (the `usage` line, KnownModuleCode's
// refusal, or that the text is not a `place` ("verse", "chapter") of the
// Bible) and gives nothing; the command then exits with 2.
[[nodiscard]] std::optional<ModulePlace> ReadModulePlace(const QStringList& arguments,
                                                        ModuleKind kind, const char* usage,
                                                        const char* place);

// "every", "any" or "phrase", as --mode takes it; nothing for other text.
[[nodiscard]] std::optional<SearchMode> SearchModeNamed(const QString& name);

// Prints an RTF document as plain text on standard output: one line per
// paragraph, a line break inside a paragraph as a blank.
void PrintAsPlainText(const QString& rtf);
// The same for a document already read.
void PrintPlainText(const RichDocument& document);

int RunChapterCommand(const QStringList& arguments);
// versora-tool commentary CODE REF: the comment that covers the verse, led
// by the verses it covers, as plain text; 1 with a message when there is none.
[[nodiscard]] int RunCommentaryCommand(const QStringList& arguments);
// versora-tool compare REF: the verse in every installed translation, a
// line each led by its code (command_compare.cpp).
[[nodiscard]] int RunCompareCommand(const QStringList& arguments);
int RunLookupCommand(const QStringList& arguments);

// versora-tool verify FILE: checks a module and prints one line per problem,
// or "OK: <kind> module, N rows". 0 only when the module is sound.
[[nodiscard]] int RunVerify(const QStringList& arguments);

// versora-tool import SWORD_MODULE CODE: makes CODE.vrd in the module folder
// from an installed SWORD module, with the module password of the settings
// (which may store a new one). 0 only when the module was written. It runs
// in versora-import, whose start makes the settings; versora-tool's
// RunImportProgram hands over to it.
[[nodiscard]] int RunImport(const QStringList& arguments, Settings& settings);
[[nodiscard]] int RunImportProgram(const QStringList& arguments);
// versora-import --list: one line per installed SWORD module that becomes a
// module the reader knows (scripture/importerlines.h).
[[nodiscard]] int RunImportableList();

// versora-tool search CODE [--mode every|any|phrase] [--whole-words]
// [--from BOOK] [--to BOOK] TEXT...: the Search page's search on one module;
// prints the label of every hit, then "N results". With --all in place of
// CODE, every installed Bible, each under the line "CODE: N results".
[[nodiscard]] int RunSearchCommand(const QStringList& arguments);

// versora-tool notes [--file PATH] SUBCOMMAND ...: the reader's bookmarks,
// notes and highlights in the study file (core/study/studystore.h).
[[nodiscard]] int RunNotesCommand(const QStringList& arguments);
