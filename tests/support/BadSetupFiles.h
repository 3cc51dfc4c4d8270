#pragma once
// Setup files that must be refused, each with words its error must contain. Shared by the file
// reader's tests and the window's, which check that nothing reaches the decoder for any of them.

#include <QByteArray>
#include <QList>
#include <QStringList>

struct TBadSetupFile
{
    const char* Name;
    QByteArray Content;
    QStringList Expected;
};

QList<TBadSetupFile> BadSetupFiles();
