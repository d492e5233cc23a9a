#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// versora-tool run as a user runs it: the module folder and the password
// reach it through the environment of the test (or the one given).
struct ToolRun {
    int exitCode = -1; // -1 when the tool crashed or did not finish
    QString output;
    QString errors;
};

[[nodiscard]] inline ToolRun RunTool(const QStringList& arguments,
                                     const QProcessEnvironment& environment =
                                         QProcessEnvironment::systemEnvironment())
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(VERSORA_TOOL_PATH), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(tool.readAllStandardOutput()),
                QString::fromUtf8(tool.readAllStandardError())};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()),
            QString::fromUtf8(tool.readAllStandardError())};
}
