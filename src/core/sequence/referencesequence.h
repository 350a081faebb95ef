/*
 * Declares the reader that loads a reference file's text, trimmed.
 */
#pragma once
#include <QString>
QString readReferenceText(const QString &path);
