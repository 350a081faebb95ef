/*
 * Pairs a reference text with a sample text, nothing more.
 */
#pragma once

#include <QString>

struct AlignedRows
{
    QString reference;
    QString sample;
};
