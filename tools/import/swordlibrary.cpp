/*
 * Reads installed SWORD modules through libsword and hands them out as Qt values. One manager
 * loads the configurations when a SwordLibrary is made, corrects some of them in memory and owns
 * the modules. A read looks its module up by name, moves the module's key from entry to entry and
 * takes the raw markup at each stop. Bibles are mapped onto the KJV versification, while
 * commentaries are walked in their own. The key is state of the shared module, even in const
 * methods, so two reads of one module must not be interleaved.
 */
#include "tools/import/swordlibrary.h"

#include "core/scripture/canon.h"
#include "core/scripture/osisreference.h"
#include "tools/import/crossreferences.h"
#include "tools/import/indexlayout.h"
#include "tools/import/swordtext.h"

#include <listkey.h>
#include <swlog.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>
#include <versificationmgr.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>

namespace {

// libsword's own strings (names, OSIS book names) are ASCII.
QString FromSword(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// What comes from a module's files: its text, keys and conf values.
QString FromModule(const sword::SWModule& module, const char* text)
{
    // Whatever is not declared Latin-1 is decoded as UTF-8.
    const SwordEncoding encoding =
        module.getEncoding() == sword::ENC_LATIN1 ? SwordEncoding::Latin1 : SwordEncoding::Utf8;
    return DecodeSwordText(text ? text : "", encoding);
}

QString ConfigEntry(const sword::SWModule& module, const char* key)
{
    // getConfigEntry gives null for a key the conf lacks, which becomes an empty string here;
    // InfoOf tests for that to fill in its defaults.
    return FromModule(module, module.getConfigEntry(key));
}

bool HasFeature(const sword::SWModule& module, const char* feature)
{
    const sword::ConfigEntMap& config = module.getConfig();
    // A conf may have several Feature lines, and the map keeps them all under one key, so the
    // whole range is searched.
    for (auto it = config.lower_bound("Feature"); it != config.upper_bound("Feature"); ++it) {
        if (it->second == feature)
            return true;
    }
    return false;
}

SwordModuleKind KindOf(const sword::SWModule& module)
{
    const char* type = module.getType();
    if (std::strcmp(type, sword::SWMgr::MODTYPE_BIBLES) == 0)
        return SwordModuleKind::Bible;
    // SWORD has one type for lexicons and dictionaries. A module that defines Greek or Hebrew
    // Strong's numbers is a lexicon, any other a dictionary.
    if (std::strcmp(type, sword::SWMgr::MODTYPE_LEXDICTS) == 0)
        return HasFeature(module, "GreekDef") || HasFeature(module, "HebrewDef")
                   ? SwordModuleKind::Lexicon
                   : SwordModuleKind::Dictionary;
    if (std::strcmp(type, sword::SWMgr::MODTYPE_COMMENTARIES) == 0)
        return SwordModuleKind::Commentary;
    return SwordModuleKind::Unsupported;
}

SwordModuleInfo InfoOf(const sword::SWModule& module, const QString& correction)
{
    SwordModuleInfo info;
    info.name = FromSword(module.getName());
    info.abbreviation = ConfigEntry(module, "Abbreviation");
    info.description = FromModule(module, module.getDescription());
    info.version = ConfigEntry(module, "Version");
    info.sourceType = ConfigEntry(module, "SourceType");
    // The defaults are filled in here so that callers need no test for an empty value: an import
    // error, for instance, can say that a module is written in Plain.
    if (info.sourceType.isEmpty())
        info.sourceType = QStringLiteral("Plain");
    info.versification = ConfigEntry(module, "Versification");
    if (info.versification.isEmpty())
        info.versification = QStringLiteral("KJV");
    info.kind = KindOf(module);
    info.hebrewLexicon = info.kind == SwordModuleKind::Lexicon && HasFeature(module, "HebrewDef");
    info.correction = correction;
    return info;
}

// Reads at the module's current key, so the key must be set first. The raw entry still has its
// markup, which the converters need and a rendered text would have lost.
QString RawEntry(sword::SWModule& module)
{
    return FromModule(module, module.getRawEntry());
}

QString SectionValue(const sword::ConfigEntMap& section, const char* key)
{
    const auto found = section.find(key);
    return found == section.end() ? QString() : QString::fromUtf8(found->second.c_str());
}

// The entries of each testament's index: the last verse's place in the
// testament, after the headings of module, testament, books and chapters.
QList<qint64> TestamentEntries(const QString& versification)
{
    const sword::VersificationMgr::System* system =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem(
            versification.toUtf8().constData());
    // A versification libsword does not know gives no entries, and VerseIndexFiles then lists no
    // files.
    if (system == nullptr)
        return {};
    QList<qint64> entries;
    const int* books = system->getBMAX();
    for (int testament = 1; testament <= 2; ++testament) {
        // getBMAX holds the number of books in each testament, while getBook counts through both
        // from 0. With 39 and 27 books the last ones are 38 and 65.
        const int last = testament == 1 ? books[0] - 1 : books[0] + books[1] - 1;
        const sword::VersificationMgr::Book* book = system->getBook(last);
        sword::VerseKey key;
        key.setVersificationSystem(versification.toUtf8().constData());
        key.setIntros(true);
        // Set from the testament down to the verse, because setting one level resets those below
        // it. Unlike the index above, the key counts books from 1 within the testament, so the
        // last of 27 is 27.
        key.setTestament(char(testament));
        key.setBook(char(books[testament - 1]));
        key.setChapter(book->getChapterMax());
        key.setVerse(book->getVerseMax(book->getChapterMax()));
        // The index counts from 0, so the last one plus 1 is the number of entries.
        entries.append(key.getTestamentIndex() + 1);
    }
    return entries;
}

// The index files of a module of a compressed verse driver (ot.bzv, nt.czv,
// ...) in its data folder, with the entries its versification asks of each.
QList<VerseIndexFile> VerseIndexFiles(const QString& folder, const QString& versification)
{
    const QList<qint64> entries = TestamentEntries(versification);
    QList<VerseIndexFile> files;
    const QStringList testaments = {QStringLiteral("ot"), QStringLiteral("nt")};
    // Runs over the entries rather than the two names, so an unknown versification ends it at
    // once.
    for (qsizetype testament = 0; testament < entries.size(); ++testament) {
        const QDir data(folder);
        // The "?" stands for the one letter in which the index names differ. A testament the
        // module lacks simply adds nothing. Only the size of a file is taken; its content is not
        // read.
        for (const QString& name :
             data.entryList({testaments[testament] + QStringLiteral(".?zv")}, QDir::Files))
            files.append({QFileInfo(data.filePath(name)).size(), entries[testament]});
    }
    return files;
}

// Debian's StrongsHebrew.conf lacks Encoding and SourceType, so libsword takes
// its UTF-8 text for Latin-1 and encodes it a second time when it renders it;
// Debian 12's MHCC.conf names a driver whose index layout its files do not
// have (indexlayout.h). The configuration is completed or corrected in memory
// before the module is made, and each correction is kept to be told.
class CorrectingManager : public sword::SWMgr {
public:
    CorrectingManager() : sword::SWMgr(nullptr, nullptr, false)
    {
        // libsword's warnings about modules it skips are not ours to show.
        sword::SWLog::getSystemLog()->setLogLevel(sword::SWLog::LOG_ERROR);
        // Loading is switched off in the base constructor and done here, because a virtual call
        // made there would not reach the createModule below, and m_corrections would not exist
        // yet.
        load();
    }

    [[nodiscard]] QString CorrectionOf(const char* name) const
    {
        const auto found = m_corrections.find(name);
        return found == m_corrections.end() ? QString() : found->second;
    }

protected:
    sword::SWModule* createModule(const char* name, const char* driver,
                                  sword::ConfigEntMap& section) override
    {
        // Must happen before the base class makes the module from the section. A value that the
        // conf does give is left alone.
        if (std::strcmp(name, "StrongsHebrew") == 0) {
            AddIfMissing(section, "Encoding", "UTF-8");
            AddIfMissing(section, "SourceType", "TEI");
        }
        const std::optional<QString> fitting = DriverFittingIndex(
            QString::fromUtf8(driver), VerseIndexFiles(DataFolder(section), Versification(section)));
        // No value means that the declared driver stays.
        if (!fitting)
            return sword::SWMgr::createModule(name, driver, section);
        const QByteArray corrected = fitting->toUtf8();
        m_corrections[name] =
            QStringLiteral("%1 declares the driver %2, but its index has the layout of %3; it "
                           "was read as %3 (its conf was left as it is).")
                .arg(QString::fromUtf8(name), QString::fromUtf8(driver), *fitting);
        // The section can hold a key more than once, so an insert alone would leave the wrong
        // driver beside the new one. The section and the driver argument must name the same
        // driver.
        section.erase("ModDrv");
        section.insert(sword::ConfigEntMap::value_type("ModDrv", corrected.constData()));
        return sword::SWMgr::createModule(name, corrected.constData(), section);
    }

private:
    static void AddIfMissing(sword::ConfigEntMap& section, const char* key, const char* value)
    {
        // The test matters because an insert into this map adds a second value instead of being
        // refused.
        if (section.find(key) == section.end())
            section.insert(sword::ConfigEntMap::value_type(key, value));
    }

    // Where libsword looks for the module's files.
    [[nodiscard]] QString DataFolder(const sword::ConfigEntMap& section) const
    {
        const QString absolute = SectionValue(section, "AbsoluteDataPath");
        if (!absolute.isEmpty())
            return absolute;
        // A relative DataPath counts from the folder libsword found its configuration under.
        return QDir(QString::fromUtf8(prefixPath ? prefixPath : ""))
            .filePath(SectionValue(section, "DataPath"));
    }

    [[nodiscard]] static QString Versification(const sword::ConfigEntMap& section)
    {
        const QString named = SectionValue(section, "Versification");
        return named.isEmpty() ? QStringLiteral("KJV") : named;
    }

    // The sentences to tell the user, by module name. Filled while load() runs, so complete once
    // the manager is constructed.
    std::map<std::string, QString> m_corrections;
};

std::unique_ptr<sword::VerseKey> NewVerseKey(const char* versification)
{
    auto key = std::make_unique<sword::VerseKey>();
    key->setVersificationSystem(versification);
    // Without intros the key stops at verses only; headings would otherwise take slots of their
    // own and put the verse count out.
    key->setIntros(false);
    return key;
}

// Other versifications can have books outside the canon, such as the deuterocanonical ones. The
// readers pass over these instead of placing their text at some other verse.
bool IsCanonBook(const sword::VerseKey& key)
{
    const QString osisName = FromSword(key.getOSISBookName());
    for (const BookEntry& book : CanonTable) {
        if (book.abbreviation == osisName)
            return true;
    }
    return false;
}

// Reads a Bible slot by slot of the KJV versification.
class BibleReader {
public:
    BibleReader(sword::SWModule& module, const ProgressCallback& progress)
        : m_module(module), m_progress(progress)
    {
    }

    SwordBible Read()
    {
        // Two keys are at work: target walks the KJV verses in order, and source, in the module's
        // own versification, is moved to whatever corresponds to each.
        auto target = NewVerseKey("KJV");
        std::unique_ptr<sword::VerseKey> source(
            static_cast<sword::VerseKey*>(m_module.createKey()));
        source->setIntros(false);
        // increment() sets an error when it runs past the last verse; popError() reports and
        // clears it, which ends the walk.
        for (target->setPosition(sword::TOP); !target->popError(); target->increment()) {
            // Added before the read, so a slot without text still has its list. ReadSlot fills the
            // last list, and ImportBible counts on one for every verse.
            m_bible.verses.append(QStringList());
            ReadSlot(*target, *source);
            if (m_bible.verses.size() % 1000 == 0)
                m_progress(m_bible.verses.size(), TotalVerseCount);
        }
        if (m_bible.verses.size() != TotalVerseCount)
            throw ImportError(QStringLiteral("libsword's KJV versification has %1 verses, not %2")
                                  .arg(m_bible.verses.size())
                                  .arg(TotalVerseCount));
        // Has to wait for the end of the walk, since only then is it known which source verses no
        // slot has claimed.
        JoinUnplacedVerses(*source);
        m_progress(TotalVerseCount, TotalVerseCount);
        // Moves the result out of the reader, so a reader serves for one Read.
        return std::move(m_bible);
    }

private:
    // The source verses that libsword maps the target verse to: one, a range,
    // or none when the source's versification lacks it.
    void ReadSlot(const sword::VerseKey& target, sword::VerseKey& source)
    {
        // The key is reused from slot to slot, and a range left by the one before would be taken
        // for this one's.
        source.clearBounds();
        // Maps the position from one versification to the other. An error means that the source
        // has no such verse, and the slot stays empty.
        source.positionFrom(target);
        if (source.popError())
            return;
        if (!source.isBoundSet()) {
            ReadSourceVerse(source);
            return;
        }
        sword::VerseKey verse(source.getLowerBound());
        const sword::VerseKey last(source.getUpperBound());
        // The popError() is needed when the range ends with the very last verse: increment()
        // cannot pass it, so the comparison alone would not end the loop.
        for (; verse.compare(last) <= 0 && !verse.popError(); verse.increment())
            ReadSourceVerse(verse);
    }

    // A source verse that two target verses map to is read for the first only.
    void ReadSourceVerse(const sword::VerseKey& verse)
    {
        const long index = verse.getIndex();
        if (!IsCanonBook(verse) || m_slotOfSource.contains(index))
            return;
        // Recorded even if the entry proves blank, so that JoinUnplacedVerses knows the verse has
        // its place. The slot is the list Read has just added.
        m_slotOfSource.emplace(index, m_bible.verses.size() - 1);
        m_module.setKey(verse);
        const QString entry = RawEntry(m_module);
        if (!entry.trimmed().isEmpty())
            m_bible.verses.last().append(entry);
    }

    // Walks the source in its own order and adds each verse that no slot claimed to the slot of
    // the nearest placed verse before it, so no text is lost where the source divides a chapter
    // into more verses. If verse 14 went to slot 100 and 15 and 16 went nowhere, both join slot
    // 100 in that order and joinedVerses grows by two.
    void JoinUnplacedVerses(const sword::VerseKey& sourceKind)
    {
        sword::VerseKey verse(sourceKind);
        // The copied key may still carry the range of the last slot, and TOP would then mean the
        // start of that range rather than of the whole versification.
        verse.clearBounds();
        qsizetype slot = -1;
        for (verse.setPosition(sword::TOP); !verse.popError(); verse.increment()) {
            if (!IsCanonBook(verse))
                continue;
            const auto placed = m_slotOfSource.find(verse.getIndex());
            if (placed != m_slotOfSource.end()) {
                slot = placed->second;
                continue;
            }
            m_module.setKey(verse);
            const QString entry = RawEntry(m_module);
            // The slot is -1 until a placed verse has been met; before that there is nothing to
            // join to.
            if (slot >= 0 && !entry.trimmed().isEmpty()) {
                m_bible.verses[slot].append(entry);
                ++m_bible.joinedVerses;
            }
        }
    }

    sword::SWModule& m_module;
    // A reference, not a copy: the callback must outlive the reader, which holds because readers
    // are temporaries inside one call.
    const ProgressCallback& m_progress;
    SwordBible m_bible;
    // Source verse index to slot in m_bible.verses. It both prevents a second read of a verse and
    // tells which verses are left over.
    std::unordered_map<long, qsizetype> m_slotOfSource;
};

// Every osisRef of `markup` in libsword's OSIS form. A work prefix
// ("Scofield:Mt 4:8", a note of the same work at that verse) names the verse
// it is at.
QString WithOsisReferences(const QString& markup)
{
    static const QRegularExpression osisRef(QStringLiteral("osisRef=\"([^\"]*)\""));
    static const QRegularExpression workPrefix(QStringLiteral("^\\w+:"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : osisRef.globalMatch(markup)) {
        QString written = WithJudgesSpelledOut(match.captured(1));
        // "Scofield:Mt 4:8" becomes "Mt 4:8", while a plain "Mt 4:8" is untouched, because the
        // space before its colon keeps the pattern from matching.
        written.remove(workPrefix);
        sword::VerseKey parser;
        const sword::ListKey verses = parser.parseVerseList(written.toUtf8().constData(), "", true);
        const QString osis = FromSword(verses.getOSISRefRangeText());
        // copied marks how far the input has been taken over. The text up to the opening quote
        // goes in unchanged, then the new reference, and copying resumes at the closing quote. The
        // input itself is not altered, so the match positions stay valid.
        result += QStringView(markup).mid(copied, match.capturedStart(1) - copied);
        // A reference that libsword cannot read is kept as it was written.
        result += osis.isEmpty() ? match.captured(1) : osis;
        copied = match.capturedEnd(1);
    }
    result += QStringView(markup).mid(copied);
    return result;
}

// Reads a commentary verse by verse; a verse that the module links to the
// verse before it belongs to that verse's comment.
class CommentaryReader {
public:
    CommentaryReader(sword::SWModule& module, const ProgressCallback& progress)
        : m_module(module), m_progress(progress)
    {
    }

    SwordCommentary Read()
    {
        std::unique_ptr<sword::VerseKey> verse(static_cast<sword::VerseKey*>(m_module.createKey()));
        verse->setIntros(false);
        std::unique_ptr<sword::VerseKey> previous;
        qsizetype read = 0;
        for (verse->setPosition(sword::TOP); !verse->popError(); verse->increment()) {
            // Counts the verses of the module's own versification against the canon's total, so
            // the proportion is approximate where the two differ.
            if (++read % 1000 == 0)
                m_progress(read, TotalVerseCount);
            if (!IsCanonBook(*verse))
                continue;
            m_module.setKey(*verse);
            const QString entry = RawEntry(m_module);
            // Blank and uncounted verses leave previous as it is, so previous stays the last verse
            // that was stored.
            if (entry.trimmed().isEmpty())
                continue;
            const std::optional<Reference> reference =
                ReadOsisReference(FromSword(verse->getOSISRef()));
            // The book is in the canon but has no such verse, as another versification may number
            // further. The comment is counted and left out.
            if (!reference) {
                ++m_commentary.versesOutsideTheCanon;
                continue;
            }
            const quint32 code = EncodeVerseCode(*reference);
            // previous is set exactly when a comment has been stored, and it is the last verse of
            // comments.last(), so last() is valid here. If verses 3, 4 and 5 are linked, verse 3
            // makes the comment and the other two add just their codes; the markup is kept once.
            if (previous && m_module.isLinked(previous.get(), verse.get()))
                m_commentary.comments.last().verses.append(code);
            else
                m_commentary.comments.append({{code}, WithOsisReferences(entry)});
            // A clone, because verse itself moves on with the next increment.
            previous.reset(static_cast<sword::VerseKey*>(verse->clone()));
        }
        ReadIntroductions();
        m_progress(TotalVerseCount, TotalVerseCount);
        return std::move(m_commentary);
    }

private:
    // libsword reaches the keys of books and chapters, verse 0, only with
    // intros on; the verses between are passed over unread.
    void ReadIntroductions()
    {
        std::unique_ptr<sword::VerseKey> key(static_cast<sword::VerseKey*>(m_module.createKey()));
        key->setIntros(true);
        for (key->setPosition(sword::TOP); !key->popError(); key->increment()) {
            // Verse 0 marks a heading; book 0 is that of the module or a testament, which belongs
            // to no book.
            if (key->getVerse() != 0 || key->getBook() == 0 || !IsCanonBook(*key))
                continue;
            m_module.setKey(*key);
            const QString entry = RawEntry(m_module);
            if (entry.trimmed().isEmpty())
                continue;
            // An introduction is filed under the first verse of what it introduces. A book's own
            // has chapter 0, which is raised to 1: "Gen.1.1", while chapter 3 gives "Gen.3.1". The
            // introductions to a book and to its first chapter therefore share a verse, with the
            // book's first in the list.
            const std::optional<Reference> first = ReadOsisReference(
                QStringLiteral("%1.%2.1")
                    .arg(FromSword(key->getOSISBookName()))
                    .arg(std::max(int(key->getChapter()), 1)));
            // A chapter the canon does not have yields no valid first verse, and its introduction
            // is left out.
            if (first && IsCanonVerse(*first))
                m_commentary.introductions.append({EncodeVerseCode(*first), WithOsisReferences(entry)});
        }
    }

    sword::SWModule& m_module;
    const ProgressCallback& m_progress;
    SwordCommentary m_commentary;
};

} // namespace

class SwordLibrary::Private {
public:
    // Turns an unknown name into an ImportError, so the readers can work with a reference. The
    // manager keeps ownership of the module.
    sword::SWModule& Module(const QString& name)
    {
        sword::SWModule* module = manager.getModule(name.toUtf8().constData());
        if (module == nullptr)
            throw ImportError(QStringLiteral("there is no SWORD module named '%1'").arg(name));
        return *module;
    }

    CorrectingManager manager;
};

SwordLibrary::SwordLibrary() : m_private(std::make_unique<Private>()) {}

// Defined here because the unique_ptr needs the complete type of Private to destroy it.
SwordLibrary::~SwordLibrary() = default;

QList<SwordModuleInfo> SwordLibrary::Modules() const
{
    QList<SwordModuleInfo> modules;
    for (const auto& [name, module] : m_private->manager.getModules())
        modules.append(InfoOf(*module, m_private->manager.CorrectionOf(module->getName())));
    return modules;
}

std::optional<SwordModuleInfo> SwordLibrary::FindModule(QStringView name) const
{
    // Names are tried on all modules before any abbreviation, so an abbreviation that equals
    // another module's name cannot hide that module.
    const QList<SwordModuleInfo> modules = Modules();
    for (const SwordModuleInfo& module : modules) {
        if (module.name.compare(name, Qt::CaseInsensitive) == 0)
            return module;
    }
    std::optional<SwordModuleInfo> found;
    for (const SwordModuleInfo& module : modules) {
        if (module.abbreviation.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // Two modules with the same abbreviation leave the choice open, so none is returned rather
        // than the first.
        if (found)
            return std::nullopt;
        found = module;
    }
    return found;
}

SwordBible SwordLibrary::ReadBible(const QString& moduleName,
                                   const ProgressCallback& progress) const
{
    return BibleReader(m_private->Module(moduleName), progress).Read();
}

QList<SwordEntry> SwordLibrary::ReadLexicon(const QString& moduleName,
                                            const ProgressCallback& progress) const
{
    sword::SWModule& module = m_private->Module(moduleName);
    // The keys are zero-padded numbers ("00430"); a key that is not there
    // lands on a neighbouring entry, so every key is checked after the read.
    module.setPosition(sword::BOTTOM);
    // The last key gives both the range and the width of the padding: "08674" means numbers up to
    // 8674 in five digits, so 430 is asked for as "00430". A last key that is no number gives 0,
    // and the list stays empty.
    const QString lastKey = FromSword(module.getKeyText());
    const int last = lastKey.toInt();
    QList<SwordEntry> entries;
    for (int number = 1; number <= last; ++number) {
        const QString padded = QStringLiteral("%1").arg(number, lastKey.size(), 10, QChar(u'0'));
        module.setKey(padded.toUtf8().constData());
        const QString markup = RawEntry(module);
        // If "00431" is missing, the read may end on "00432"; the keys then differ and the entry
        // is not stored under the wrong number. Stored keys lose their padding.
        if (FromSword(module.getKeyText()) == padded)
            entries.append({QString::number(number), markup});
        if (number % 500 == 0)
            progress(number, last);
    }
    progress(last, last);
    return entries;
}

QList<SwordEntry> SwordLibrary::ReadDictionary(const QString& moduleName,
                                               const ProgressCallback& progress) const
{
    sword::SWModule& module = m_private->Module(moduleName);
    QList<SwordEntry> entries;
    QSet<QString> seen;
    for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
        const QString key = FromModule(module, module.getKeyText());
        // A headword that occurs again is skipped, so the first of its entries is the one kept.
        if (seen.contains(key))
            continue;
        seen.insert(key);
        entries.append({key, RawEntry(module)});
        // The number of entries is not known before the end, so the total is 0 here, which
        // ProgressBar shows as a plain count.
        if (entries.size() % 500 == 0)
            progress(entries.size(), 0);
    }
    progress(entries.size(), entries.size());
    return entries;
}

SwordCommentary SwordLibrary::ReadCommentary(const QString& moduleName,
                                             const ProgressCallback& progress) const
{
    return CommentaryReader(m_private->Module(moduleName), progress).Read();
}

QList<SwordBook> SwordLibrary::KjvVersification()
{
    const sword::VersificationMgr::System* system =
        sword::VersificationMgr::getSystemVersificationMgr()->getVersificationSystem("KJV");
    QList<SwordBook> books;
    // A missing versification gives an empty list. Books count from 0 but chapters from 1, so
    // verseCounts[0] is chapter 1.
    for (int index = 0; system != nullptr && index < system->getBookCount(); ++index) {
        const sword::VersificationMgr::Book* book = system->getBook(index);
        SwordBook entry{FromSword(book->getLongName()), FromSword(book->getOSISName()), {}};
        for (int chapter = 1; chapter <= book->getChapterMax(); ++chapter)
            entry.verseCounts.append(book->getVerseMax(chapter));
        books.append(entry);
    }
    return books;
}
