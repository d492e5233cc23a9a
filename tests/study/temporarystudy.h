#pragma once

#include "core/study/studystore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A study file in a folder of its own, which goes with the test.
class TemporaryStudy : public ::testing::Test {
protected:
    [[nodiscard]] QString StudyPath() const
    {
        return m_folder.filePath(QStringLiteral("study.db"));
    }
    [[nodiscard]] QString FolderPath(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

inline quint32 Code(qint32 book, qint32 chapter, qint32 verse)
{
    return EncodeVerseCode({book, chapter, verse});
}
