/*
 * Holds the process-wide reading state and its history; removing a code before prepending it keeps
 * the history free of repeats.
 */
#include "scripture/readingstate.h"

ReadingState& SharedState()
{
    static ReadingState state;
    return state;
}

void ResetSharedState()
{
    SharedState() = ReadingState{};
}

void AddToHistory(quint32 code)
{
    QList<quint32>& history = SharedState().history;
    history.removeOne(code);
    history.prepend(code);
    while (history.size() > HistoryCapacity)
        history.removeLast();
}
