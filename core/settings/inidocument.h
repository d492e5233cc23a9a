#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The text of a settings file in the INI layout, held as its lines with an
// index of where each section and key stands, so that a file of any size is
// gone through once and every look-up after that is immediate.
//
// Lines keep their bytes, even bytes that are not UTF-8 from an editor in
// another encoding; setting a value replaces just the line of its key, or
// adds one. Sections and keys match without regard to case and to blanks
// around their names; where a section or key occurs twice, the first one
// counts. Lines before the first section belong to none.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArray bytes);

    // A stored value as the platform's profile functions read it: without
    // the blanks around it and without one pair of matching quotes (" or ')
    // around the whole.
    [[nodiscard]] static QString AsRead(QStringView stored);

    // The key's value as AsRead gives it; nothing when the key is absent.
    [[nodiscard]] std::optional<QString> Value(const QString& section, const QString& key) const;

    // Line breaks inside the value become blanks, since they would otherwise
    // start a line of their own.
    void SetValue(const QString& section, const QString& key, const QString& value);

    // The file's text: its lines, each ended by a line feed.
    [[nodiscard]] QByteArray Bytes() const;

private:
    struct Section {
        QByteArrayList lines; // the header first, except in the lines before any section
        qsizetype end = 0;    // after the last line that is not blank: where a new key goes
        // The line of each key's first occurrence, by folded name, for the
        // lines up to `indexed`: a section is gone through only as far as
        // look-ups need, so a key near its top is found at once even when a
        // long tail follows.
        mutable QHash<QByteArray, qsizetype> keys;
        mutable qsizetype indexed = 0;
    };

    [[nodiscard]] static Section Headed(QByteArray header);
    void AddLine(QByteArray line);
    [[nodiscard]] const Section* FindSection(const QString& name) const;
    [[nodiscard]] static std::optional<qsizetype> FindKey(const Section& section,
                                                          const QByteArray& foldedKey);

    // The file as read: a line no write has touched is a view into it, so
    // that a large file costs no allocation per line.
    QByteArray m_text;
    QList<Section> m_sections{Section{}};
    QHash<QByteArray, qsizetype> m_sectionIndex; // each name's first section, by folded name
};
