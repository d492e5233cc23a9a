/*
 * Converts OSIS entries to RTF, for verses and for commentaries, with one converter class whose
 * mode flag decides about titles, paragraphs and references. WalkMarkup feeds it tokens: a start
 * tag changes the builder and records that change on a stack, and the end tag, or the end of the
 * entry, undoes it from there. Text goes to the builder unless an open element suppresses it or a
 * cross-reference note collects it. Each entry gets a converter of its own, while the builder may
 * be shared by several entries.
 */
#include "tools/import/osisverse.h"

#include "tools/import/crossreferences.h"
#include "tools/import/markupscanner.h"
#include "tools/import/openelements.h"
#include "tools/import/strongsnumber.h"
#include "tools/import/versewords.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>

namespace {

// What an open element did to the builder, so that its end tag can undo it.
struct OpenElement {
    QString name;
    bool colourPushed = false;
    bool italic = false;
    bool bold = false;
    // Counted in m_skipDepth; when set, none of the other changes were made.
    bool skipped = false;
    bool note = false;
    bool paragraph = false; // a commentary's block: a paragraph of its own
    // Kept until the end tag, because the numbers follow the word.
    QStringList strongsNumbers;
};

// What the text is: a verse stays one paragraph and keeps only the canonical
// titles; a commentary's entry is the author's prose, with headings,
// paragraphs and references to verses of its own.
enum class OsisText { Verse, Commentary };

// "strong:H07225 strong:G3588 lemma.TR:..." -> {"7225", "3588"}
QStringList StrongsNumbers(QStringView lemma)
{
    QStringList numbers;
    for (QStringView part : lemma.split(u' ', Qt::SkipEmptyParts)) {
        // Parts of the lemma that are no Strong's number come back empty and are left out.
        const QString number = BareStrongsNumber(part);
        if (!number.isEmpty())
            numbers.append(number);
    }
    return numbers;
}

// Some SWORD modules were converted from USFM and kept a few of its
// character markers as text ("the \\nd LORD\\+nd*"); they are no words.
QString WithoutUsfmMarkers(const QString& text)
{
    if (!text.contains(u'\\'))
        return text;
    // A backslash, an optional "+", lower-case letters, digits, then one "*" or whitespace
    // character. Taking that blank along turns "the \nd LORD\+nd*" into "the LORD" with a single
    // blank between the words.
    static const QRegularExpression marker(QStringLiteral("\\\\\\+?[a-z]+\\d*(\\*|\\s)?"));
    return QString(text).remove(marker);
}

void AppendStrongsNumbers(const QStringList& numbers, RtfFragmentBuilder& builder)
{
    if (numbers.isEmpty())
        return;
    builder.RequestBlank();
    builder.PushColour(TextColour::Strongs);
    // Joining with "> <" closes and reopens the brackets, so 7225 and 3588 become "<7225> <3588>".
    builder.AppendText(u'<' + numbers.join(u"> <") + u'>');
    builder.PopColour();
}

// "Luke.15.4;Luke.15.6" or "Isa.53.1-Isa.53.6 Isa.54.1": the canon verses
// named, each range by its first verse.
QList<Reference> ReferencedVerses(QStringView osisReferences)
{
    QList<Reference> verses;
    for (QStringView part : osisReferences.split(u';', Qt::SkipEmptyParts)) {
        for (QStringView reference : part.split(u' ', Qt::SkipEmptyParts)) {
            // A part that does not parse is passed over, and the others still count.
            if (const auto verse = ParseOsisReference(reference))
                verses.append(*verse);
        }
    }
    return verses;
}

void AppendReferencePieces(const QList<ReferencePiece>& pieces, RtfFragmentBuilder& builder)
{
    for (const ReferencePiece& piece : pieces) {
        builder.RequestBlank();
        // A piece without a parsed reference keeps its written text.
        builder.AppendText(piece.reference ? CrossReferenceTag(*piece.reference) : piece.text);
    }
}

class OsisVerseConverter {
public:
    OsisVerseConverter(RtfFragmentBuilder& builder, OsisText kind)
        : m_builder(builder), m_commentary(kind == OsisText::Commentary)
    {
    }

    void Convert(QStringView osis)
    {
        WalkMarkup(osis, *this);
        // Elements still open at the end of the entry are undone here, so that their colours, bold
        // and italic do not run on into the next entry written to the same builder.
        m_open.CloseAll([this](const OpenElement& element) { Undo(element); });
        // Milestones are not on the element stack, so each one left open needs its own PopColour.
        while (!m_jesusMilestones.isEmpty()) {
            m_jesusMilestones.removeLast();
            m_builder.PopColour();
        }
    }

    // What WalkMarkup calls.
    void OnText(const QString& text)
    {
        if (Skipping())
            return;
        // The text of a cross-reference note is held back until CloseNote knows whether it is
        // needed.
        if (InCrossReferenceNote())
            m_crossReferenceText += text;
        else
            m_builder.AppendText(WithoutUsfmMarkers(text));
    }

    [[nodiscard]] bool Finished() const { return m_bookEnded; }

    void OnEndTag(QStringView name)
    {
        m_open.Close(name, [this](const OpenElement& element) { Undo(element); });
    }

    void OnStartTag(const MarkupToken& token)
    {
        OpenElement element;
        element.name = token.name;
        // The order of this chain matters, as the first match wins. Inside skipped content every
        // start tag is skipped too and raises the depth by one, and its Undo lowers it again, so
        // text returns only when the outermost skipped element closes.
        if (Skipping() || SkipsContent(token)) {
            element.skipped = true;
            ++m_skipDepth;
        } else if (token.name == u"note") {
            OpenNote(token, element);
        } else if (token.name == u"reference" && InCrossReferenceNote()) {
            // The reference is stored, and its written form still goes to the collected text,
            // which CloseNote uses only if no reference was stored.
            if (const auto reference = ParseOsisReference(token.Attribute(u"osisRef")))
                m_crossReferences.append({reference, {}});
        } else if (token.name == u"reference" && m_commentary
                   && AppendReferenceTags(token.Attribute(u"osisRef"))) {
            // The tags stand for the reference; its written form is not shown twice.
            element.skipped = true;
            // The condition of this branch has already appended the tags. When it appends none it
            // is false, and the reference's own text is shown instead.
            ++m_skipDepth;
        } else if (token.name == u"w") {
            // The savlm attribute is read only when there is no lemma attribute at all.
            element.strongsNumbers = StrongsNumbers(token.HasAttribute(u"lemma")
                                                        ? token.Attribute(u"lemma")
                                                        : token.Attribute(u"savlm"));
        } else if (token.name == u"q" && IsJesus(token)) {
            m_builder.PushColour(TextColour::WordsOfJesus);
            element.colourPushed = true;
        } else if (token.name == u"title" && m_commentary) {
            // A commentary's own heading; a verse keeps its canonical titles as words.
            m_builder.RequestParagraphBreak();
            m_builder.BeginBold();
            // Undo ends the bold before it asks for the closing paragraph break.
            element.bold = element.paragraph = true;
        } else if (IsItalic(token)) {
            m_builder.BeginItalic();
            element.italic = true;
        } else if (IsBold(token)) {
            m_builder.BeginBold();
            element.bold = true;
        } else if (m_commentary && BeginsParagraph(token.name)) {
            m_builder.RequestParagraphBreak();
            element.paragraph = true;
        } else if (SeparatesWords(token.name)) {
            m_builder.RequestBlank();
        }
        // Pushed even when the tag changed nothing, so that each end tag meets its own start. In
        // <hi type="bold">a<hi>b</hi>c</hi> the first end tag closes the plain inner element, and
        // "c" stays bold.
        m_open.Push(element);
    }


    void OnEmptyTag(const MarkupToken& token)
    {
        if (Skipping())
            return;
        // The end milestone of a book makes Finished true, so WalkMarkup reads no further token;
        // Convert still closes what is open.
        if (token.name == u"div" && token.Attribute(u"type") == u"book" && token.HasAttribute(u"eID")) {
            // Never reset, which is one reason why a converter serves a single entry.
            m_bookEnded = true;
        } else if (token.name == u"q" && IsJesus(token) && token.HasAttribute(u"sID")) {
            // The sID is remembered so that only the matching eID ends the colour. An end
            // milestone may name Jesus too, hence the test for sID.
            m_jesusMilestones.append(token.Attribute(u"sID"));
            m_builder.PushColour(TextColour::WordsOfJesus);
        } else if (token.name == u"q" && m_jesusMilestones.contains(token.Attribute(u"eID"))) {
            // An eID whose start lay in an earlier entry is not in the list and pops nothing,
            // which keeps pushes and pops in balance.
            m_jesusMilestones.removeOne(token.Attribute(u"eID"));
            m_builder.PopColour();
        } else if (m_commentary && BeginsParagraph(token.name)) {
            m_builder.RequestParagraphBreak();
        } else if (SeparatesWords(token.name)) {
            m_builder.RequestBlank();
        }
    }

private:
    [[nodiscard]] bool Skipping() const { return m_skipDepth > 0; }
    [[nodiscard]] bool InCrossReferenceNote() const { return m_crossReferenceDepth > 0; }

    void Undo(const OpenElement& element)
    {
        // A skipped element wrote nothing and changed only the depth, so nothing else may be
        // undone for it.
        if (element.skipped) {
            --m_skipDepth;
            return;
        }
        // CloseNote pops the note's colour itself; a note does not set colourPushed.
        if (element.note) {
            CloseNote();
            return;
        }
        AppendStrongsNumbers(element.strongsNumbers, m_builder);
        if (element.colourPushed)
            m_builder.PopColour();
        if (element.italic)
            m_builder.EndItalic();
        if (element.bold)
            m_builder.EndBold();
        if (element.paragraph)
            m_builder.RequestParagraphBreak();
        else if (SeparatesWords(element.name))
            m_builder.RequestBlank();
    }

    // A tag for each verse the reference names, in the cross-reference
    // colour; false, with nothing appended, when it names none.
    bool AppendReferenceTags(QStringView osisReferences)
    {
        const QList<Reference> verses = ReferencedVerses(osisReferences);
        // Tested before anything is requested from the builder, because the caller goes on to
        // treat the element as ordinary content when this returns false.
        if (verses.isEmpty())
            return false;
        m_builder.RequestBlank();
        m_builder.PushColour(TextColour::CrossReference);
        for (const Reference& verse : verses) {
            m_builder.RequestBlank();
            m_builder.AppendText(CrossReferenceTag(verse));
        }
        m_builder.PopColour();
        return true;
    }

    void OpenNote(const MarkupToken& token, OpenElement& element)
    {
        element.note = true;
        // Requested before the colour changes, to part the note from the word in front of it.
        m_builder.RequestBlank();
        if (token.Attribute(u"type") == u"crossReference") {
            // From here on OnText collects instead of writing, until CloseNote lowers the depth.
            ++m_crossReferenceDepth;
            m_builder.PushColour(TextColour::CrossReference);
        } else {
            m_builder.PushColour(TextColour::Footnote);
            m_builder.AppendText(u"[");
        }
    }

    void CloseNote()
    {
        if (InCrossReferenceNote()) {
            // The pieces are written while the cross-reference colour is still on; the pop comes
            // after both branches.
            --m_crossReferenceDepth;
            // Either the note's references carry osisRef, or it is plain text.
            AppendReferencePieces(m_crossReferences.isEmpty()
                                      ? ParsePlainReferences(m_crossReferenceText)
                                      : m_crossReferences,
                                  m_builder);
            // Both stores are emptied, or the next note of the entry would repeat these
            // references.
            m_crossReferences.clear();
            m_crossReferenceText.clear();
        } else {
            m_builder.AppendText(u"]");
        }
        m_builder.PopColour();
        m_builder.RequestBlank();
    }

    [[nodiscard]] static bool IsJesus(const MarkupToken& token)
    {
        return token.Attribute(u"who").compare(u"Jesus", Qt::CaseInsensitive) == 0;
    }

    [[nodiscard]] static bool IsItalic(const MarkupToken& token)
    {
        return (token.name == u"transChange" && token.Attribute(u"type") == u"added")
               || (token.name == u"hi"
                   && (token.Attribute(u"type") == u"italic"
                       || token.Attribute(u"type") == u"emphasis"));
    }

    [[nodiscard]] static bool IsBold(const MarkupToken& token)
    {
        return token.name == u"hi" && token.Attribute(u"type") == u"bold";
    }

    // A commentary's blocks: paragraphs (also as milestones), lines, list
    // items and table rows.
    [[nodiscard]] static bool BeginsParagraph(QStringView name)
    {
        // Tested before SeparatesWords, so in a commentary names found in both sets, such as "p"
        // and "lb", give a paragraph break and not just a blank.
        static const QSet<QString> names = {
            QStringLiteral("p"),    QStringLiteral("div"), QStringLiteral("lb"),
            QStringLiteral("l"),    QStringLiteral("lg"),  QStringLiteral("item"),
            QStringLiteral("list"), QStringLiteral("row"),
        };
        return names.contains(name.toString());
    }

    // Headings, speaker labels and the verse reference that opens a note are
    // not read as part of the verse.
    [[nodiscard]] bool SkipsContent(const MarkupToken& token) const
    {
        // A verse keeps a title only with canonical="true"; a commentary keeps them all, and
        // OnStartTag makes them headings.
        if (token.name == u"title")
            return !m_commentary && token.Attribute(u"canonical") != u"true";
        if (token.name == u"reference")
            return token.Attribute(u"type") == u"annotateRef";
        return token.name == u"speaker";
    }

    // Line, paragraph and list boundaries, which stand between words even
    // where the source puts no blank.
    [[nodiscard]] static bool SeparatesWords(QStringView name)
    {
        // "cell" and "milestone" are only in this set, so even in a commentary the cells of a
        // table row stay in one paragraph.
        static const QSet<QString> names = {
            QStringLiteral("l"),  QStringLiteral("lg"),   QStringLiteral("lb"),
            QStringLiteral("p"),  QStringLiteral("item"), QStringLiteral("list"),
            QStringLiteral("milestone"), QStringLiteral("div"), QStringLiteral("cell"),
        };
        return names.contains(name.toString());
    }

    RtfFragmentBuilder& m_builder;
    bool m_commentary = false;
    OpenElements<OpenElement> m_open;
    // The sIDs of the open milestones, one for each colour pushed by OnEmptyTag.
    QStringList m_jesusMilestones;
    // The number of open skipped elements; text is shown only at 0.
    int m_skipDepth = 0;
    int m_crossReferenceDepth = 0;
    QList<ReferencePiece> m_crossReferences;
    QString m_crossReferenceText;
    bool m_bookEnded = false;
};

} // namespace

void AppendOsisEntry(QStringView osis, RtfFragmentBuilder& builder)
{
    OsisVerseConverter(builder, OsisText::Verse).Convert(osis);
}

QString ConvertCommentaryEntry(QStringView osis)
{
    RtfFragmentBuilder builder;
    OsisVerseConverter(builder, OsisText::Commentary).Convert(osis);
    return builder.Rtf();
}

StoredVerse ConvertVerse(Reference reference, const QStringList& osisEntries)
{
    RtfFragmentBuilder builder;
    builder.PushColour(TextColour::Label);
    builder.AppendText(ReferenceLabel(reference));
    // The label's colour ends before the first entry, whose words would otherwise take it on.
    builder.PopColour();
    for (const QString& entry : osisEntries) {
        // Parts the first entry from the label and each later one from the entry before.
        builder.RequestBlank();
        AppendOsisEntry(entry, builder);
    }
    const QString text = builder.Rtf();
    // The search data is drawn from the finished RTF and not from the OSIS, so it reflects what is
    // stored, with dropped headings and markers already gone.
    VerseSearchData search = SearchDataOfVerse(text);
    return {text, std::move(search.words), std::move(search.strongsNumbers)};
}
