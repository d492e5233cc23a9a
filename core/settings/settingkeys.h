#pragma once

#include <QStringView>

#include <array>

// A key of the settings file: its section, its name, and the text a missing
// key reads as, as the file would hold it. Names match without regard to
// case (inifile.h); they keep the spelling the file has always had.
struct SettingKey {
    QStringView section;
    QStringView name;
    QStringView fallback;
};

// Every key of Versora.ini, section by section in the order the file comes
// to hold them: [Modules] when the import of the first modules stores a
// module password, [Misc] to [View] from the first save at close, which
// writes them in this order, [Copy] when copy options are first chosen, and
// [Print] when the print options are first changed.
// Whoever reads or writes a key names it here.
namespace SettingKeys {

// [Modules]
// The module password (modules/modulepassword.h), when the environment
// gives none.
inline constexpr SettingKey ModulePassword{u"Modules", u"Password", u""};
// Tags of the modules that accepted that password
// (modules/rememberedpasswords.h), newest first, separated by blanks.
inline constexpr SettingKey AcceptedPasswordTags{u"Modules", u"Verified", u""};

// [Misc]
// The window's place as ten integers (windowplacement.h); without it the
// window opens at its first place.
inline constexpr SettingKey WindowPlacement{u"Misc", u"WindowPos", u""};
// The verse code of the current reference (scripture/canon.h): Genesis 1:1.
inline constexpr SettingKey CurrentVerse{u"Misc", u"key", u"1001001"};

// [Font]: the style sheet (style/stylesheet.h), in the order a save writes
// it. The colours of the header's colour table are RTF colour definitions;
// the last four, which colour the text controls, are saved in the
// three-digit form. Together the defaults are the light colour set.
inline constexpr SettingKey StrongsColour{u"Font", u"strong", u"\\red165\\green42\\blue42"};
inline constexpr SettingKey FootnoteColour{u"Font", u"footnote", u"\\red255\\green69\\blue0"};
inline constexpr SettingKey FontFace{u"Font", u"fontface", u"Verdana"};
// Half-points, as RTF's \fs takes them: 12 points.
inline constexpr SettingKey FontSize{u"Font", u"size", u"24"};
inline constexpr SettingKey NormalColour{u"Font", u"normal", u"\\red0\\green0\\blue0"};
inline constexpr SettingKey VerseColour{u"Font", u"verse", u"\\red0\\green0\\blue0"};
inline constexpr SettingKey CrossReferenceColour{u"Font", u"crossref", u"\\red49\\green79\\blue79"};
inline constexpr SettingKey BackgroundColour{u"Font", u"background",
                                             u"\\red255\\green255\\blue255"};
inline constexpr SettingKey ActiveVerseColour{u"Font", u"ActiveVerse",
                                              u"\\red000\\green100\\blue000"};
inline constexpr SettingKey HighlightColour{u"Font", u"HighLight", u"\\red235\\green255\\blue255"};
inline constexpr SettingKey SearchHighlightColour{u"Font", u"SearchHighLight",
                                                  u"\\red000\\green000\\blue255"};

// [Search]: the recent searches, newest first; until the user has made his
// own, the search box offers these.
inline constexpr std::array<SettingKey, 7> RecentSearches{{
    {u"Search", u"0", u"Jesus Nazareth"},
    {u"Search", u"1", u"Second Coming"},
    {u"Search", u"2", u"john the baptist"},
    {u"Search", u"3", u"lord my shepherd"},
    {u"Search", u"4", u"seven churches"},
    {u"Search", u"5", u"Creation of the World"},
    {u"Search", u"6", u"Pharaoh"},
}};

// [View]
// The reading size in per cent of the font size (style/zoom.h).
inline constexpr SettingKey Zoom{u"View", u"Zoom", u"100"};

// [Copy]: how Copy writes a passage (chapter/copyoptions.h), 0 or 1.
inline constexpr SettingKey CopyReferenceAfter{u"Copy", u"ReferenceAfter", u"0"};
inline constexpr SettingKey CopyVerseNumbers{u"Copy", u"VerseNumbers", u"1"};
inline constexpr SettingKey CopyStrongsNumbers{u"Copy", u"StrongsNumbers", u"0"};
inline constexpr SettingKey CopyHighlights{u"Copy", u"Highlights", u"0"};

// [Print]: what Print and Export as PDF put on paper, 0 or 1: the reader's
// highlights.
inline constexpr SettingKey PrintHighlights{u"Print", u"Highlights", u"0"};

// [SideBySide], written when the translations side by side are first chosen.
// The codes of the translations shown side by side, separated by blanks
// (session/sidebysidetranslations.h); empty: the first two installed.
inline constexpr SettingKey SideBySideTranslations{u"SideBySide", u"Translations", u""};

// [Commentary]: the code of the commentary the Commentary page shows, once
// one is chosen (lookup/versecommentary.h); the first installed until then.
inline constexpr SettingKey ChosenCommentary{u"Commentary", u"Module", u""};

} // namespace SettingKeys
