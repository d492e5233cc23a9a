/*
 * Turns the markup of one dictionary entry into RTF. WalkMarkup feeds the converter with tags and
 * text; each start tag is given one Effect, which is applied to the builder and pushed on a stack,
 * and Undo takes it back when the element closes. m_skipDepth is shared by all handlers and
 * silences text and empty tags inside elements that are hidden or replaced by a reference.
 */
#include "tools/import/dictionaryentry.h"

#include "tools/import/crossreferences.h"
#include "tools/import/markupscanner.h"
#include "tools/import/openelements.h"
#include "tools/import/rtffragment.h"
#include "tools/import/strongsnumber.h"

#include <QList>

namespace {

// Skip and Replace both hide the element's content; Replace first writes the reference the tag
// stands for.
enum class Effect { None, Skip, Headword, Italic, Bold, Paragraph, Replace };

// The effect is stored at the start tag because the end tag brings a name alone, from which Undo
// could not work it out again.
struct OpenElement {
    QString name;
    Effect effect = Effect::None;
};

class DictionaryEntryConverter {
public:
    QString Convert(QStringView markup)
    {
        WalkMarkup(markup, *this);
        // Elements still open at the end of the markup are undone before the RTF is taken, so that
        // bold, italic and colour are closed in it.
        m_open.CloseAll([this](const OpenElement& element) { Undo(element); });
        return m_builder.Rtf();
    }

    [[nodiscard]] static bool Finished() { return false; }

    // What WalkMarkup calls.
    void OnText(const QString& text)
    {
        if (m_skipDepth == 0)
            m_builder.AppendText(text);
    }

    void OnEndTag(QStringView name)
    {
        m_open.Close(name, [this](const OpenElement& element) { Undo(element); });
    }

    void OnStartTag(const MarkupToken& token)
    {
        // Inside a hidden element all nested ones become Skip too, whatever their name, so they
        // write nothing and the depth stays balanced: a "b" within a hidden "orth" takes it from 1
        // to 2 and back.
        OpenElement element{token.name, m_skipDepth > 0 ? Effect::Skip : EffectOf(token)};
        switch (element.effect) {
        case Effect::Skip:
            ++m_skipDepth;
            break;
        // Colour is opened before bold; Undo ends them in the reverse order to keep the nesting
        // right.
        case Effect::Headword:
            m_builder.RequestBlank();
            m_builder.PushColour(TextColour::Label);
            m_builder.BeginBold();
            break;
        case Effect::Italic:
            m_builder.BeginItalic();
            break;
        case Effect::Bold:
            m_builder.BeginBold();
            break;
        case Effect::Paragraph:
            m_builder.AppendParagraphBreak();
            break;
        case Effect::Replace:
            // The tag stands for its content; the content is not shown twice.
            AppendReference(token);
            ++m_skipDepth;
            break;
        case Effect::None:
            // An "orth" whose type is neither empty nor "writing" gets no formatting, but is still
            // set apart by a blank.
            if (token.name == u"pron" || token.name == u"orth")
                m_builder.RequestBlank();
            break;
        }
        m_open.Push(element);
    }


    void OnEmptyTag(const MarkupToken& token)
    {
        // Empty tags are not pushed on the stack, so they have to ask for themselves whether they
        // stand in hidden content.
        if (m_skipDepth > 0)
            return;
        // A TEI line break parts the definition's lines; in the heading it
        // only parts headword and transliteration.
        if (token.name == u"br" || (token.name == u"lb" && InsideDefinition()))
            m_builder.AppendParagraphBreak();
        else if (token.name == u"lb")
            m_builder.RequestBlank();
        else if (token.name == u"sync" && token.Attribute(u"type") == u"Strongs")
            AppendStrongs(BareStrongsNumber(token.Attribute(u"value")));
    }

private:
    // Must mirror OnStartTag case by case: a depth left raised would swallow the rest of the
    // entry, and a style left open would run on into it.
    void Undo(const OpenElement& element)
    {
        switch (element.effect) {
        case Effect::Skip:
        case Effect::Replace:
            --m_skipDepth;
            break;
        case Effect::Headword:
            m_builder.EndBold();
            m_builder.PopColour();
            break;
        case Effect::Italic:
            m_builder.EndItalic();
            break;
        case Effect::Bold:
            m_builder.EndBold();
            break;
        // A paragraph's break was written at its start, so nothing is due at its end.
        case Effect::Paragraph:
        case Effect::None:
            break;
        }
        // Judged by name and not by effect, so the blank is requested after a hidden "orth" as
        // well.
        if (element.name == u"pron" || element.name == u"orth")
            m_builder.RequestBlank();
    }

    [[nodiscard]] bool InsideDefinition() const
    {
        return m_open.Contains(u"def");
    }

    // The first rule that fits wins, so the order matters: "orth" is decided by its type before
    // any "rend" is looked at, and a "rend" of italic or bold goes before the paragraph and
    // reference rules.
    [[nodiscard]] static Effect EffectOf(const MarkupToken& token)
    {
        const QString& name = token.name;
        const QString type = token.Attribute(u"type");
        const QString rend = token.Attribute(u"rend");
        if (name == u"orth")
            return type == u"writing" ? Effect::Skip
                   : type.isEmpty()   ? Effect::Headword
                                      : Effect::None;
        if (name == u"pron" || name == u"i" || name == u"em" || rend == u"italic")
            return Effect::Italic;
        if (name == u"b" || name == u"strong" || rend == u"bold")
            return Effect::Bold;
        if (name == u"def" || name == u"p" || name == u"item")
            return Effect::Paragraph;
        // A reference tag that resolves to nothing falls through to None, which leaves its content
        // visible.
        if ((name == u"ref" || name == u"scripRef") && !ReferenceOf(token).isEmpty())
            return Effect::Replace;
        return Effect::None;
    }

    // What a reference tag stands for: "<433>" or "{Gen-25-25}"; empty when
    // it names neither (a Nave's topic, a verse outside the canon), so that its
    // text is shown as written.
    [[nodiscard]] static QString ReferenceOf(const MarkupToken& token)
    {
        // A Strong's number in "target" comes first. If there is none, "osisRef" is read, and
        // "passage" when that attribute is absent.
        const QString strongs = BareStrongsNumber(token.Attribute(u"target"));
        if (token.HasAttribute(u"target") && !strongs.isEmpty())
            return u'<' + strongs + u'>';
        const QString osis = token.HasAttribute(u"osisRef") ? token.Attribute(u"osisRef")
                                                             : token.Attribute(u"passage");
        if (const auto reference = ParseOsisReference(osis))
            return CrossReferenceTag(*reference);
        return {};
    }

    void AppendReference(const MarkupToken& token)
    {
        const QString reference = ReferenceOf(token);
        // The first character tells the two forms apart, since a verse tag begins with a brace.
        // The brackets are taken off because AppendStrongs adds its own: "<433>" has size 5, so
        // mid(1, 3) gives "433".
        if (reference.startsWith(u'<'))
            AppendStrongs(reference.mid(1, reference.size() - 2));
        else
            AppendColoured(reference, TextColour::CrossReference);
    }

    void AppendStrongs(const QString& number)
    {
        // The number may be empty when it comes from a "sync" tag; without this test an empty "<>"
        // would be written.
        if (!number.isEmpty())
            AppendColoured(u'<' + number + u'>', TextColour::Strongs);
    }

    // With a blank before, so that a double click picks the tag alone.
    void AppendColoured(const QString& text, TextColour colour)
    {
        m_builder.RequestBlank();
        m_builder.PushColour(colour);
        m_builder.AppendText(text);
        m_builder.PopColour();
    }

    RtfFragmentBuilder m_builder;
    OpenElements<OpenElement> m_open;
    // A count and not a flag, because hidden elements nest: text shows again when the outermost
    // one has closed.
    int m_skipDepth = 0;
};

} // namespace

QString ConvertDictionaryEntry(QStringView markup)
{
    // A new converter for each entry, as the builder, the stack and the depth are not reset
    // between calls.
    return DictionaryEntryConverter().Convert(markup);
}
