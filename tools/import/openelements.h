#pragma once

#include <QList>
#include <QStringView>

// The elements an entry has opened and not yet closed, each with what its
// start tag did, so that its end tag can undo it. Entries are fragments of a
// document: an end tag may have no start in the entry (it opened in an
// earlier verse; ignored), or may close over elements left open (they are
// closed with it). `Element` has a `name`.
template <typename Element>
class OpenElements {
public:
    void Push(Element element) { m_elements.append(std::move(element)); }

    // Undoes, innermost first, every element up to and including the
    // innermost one named `name`; nothing when none is open.
    template <typename Undo>
    void Close(QStringView name, Undo undo)
    {
        qsizetype index = m_elements.size() - 1;
        while (index >= 0 && m_elements[index].name != name)
            --index;
        while (index >= 0 && m_elements.size() > index)
            undo(m_elements.takeLast());
    }

    template <typename Undo>
    void CloseAll(Undo undo)
    {
        while (!m_elements.isEmpty())
            undo(m_elements.takeLast());
    }

    [[nodiscard]] bool Contains(QStringView name) const
    {
        for (const Element& element : m_elements) {
            if (element.name == name)
                return true;
        }
        return false;
    }

private:
    QList<Element> m_elements;
};
