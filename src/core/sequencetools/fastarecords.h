#pragma once
#include <QString>
#include <functional>

class TextFileReader;

// The record files of the sequence utilities: a header line begins with ">", every other line
// (the empty one included) is a body line of the record that the last header line opened.

// How one user of the record loop reads a record's body lines.
struct RecordLoopOptions
{
    // Put between two non-empty body lines of one record: nothing for sequence lines, which
    // are one sequence cut into lines; a blank for variant lists, whose tokens would otherwise
    // run together across a line end ("263G" + "315+C" is not "263G315+C").
    QString bodyLineJoiner;
    // Whether a header line without any body line is a record of its own (with an empty
    // body). A variants record with no variants is a sample identical to the reference and
    // must not vanish; a sequence record without a sequence is nothing to write.
    bool keepRecordsWithoutBody = false;
};

// Called once per record, in input order, with the header line exactly as read (">"
// included; empty for body lines that stand before any header line), the joined body and the
// record's number (1, 2, ... counting the records handed on). Answers whether to go on.
using FastaRecordHandler = std::function<bool(const QString &header, const QString &body, int number)>;

// Reads `in` (textinput/textreader.h) to its end, or until the handler answers false. Empty
// lines add nothing to a body. Body lines before the first header line form a record only when
// they hold something.
// Without keepRecordsWithoutBody, a header line whose record has no body is replaced by the
// next header line and one at the end of the input is dropped.
void readFastaRecords(TextFileReader &in, const FastaRecordHandler &handler, const RecordLoopOptions &options = {});

// The header line and the text, each followed by a line feed; nothing is added or trimmed.
QString fastaRecordText(const QString &header, const QString &text);
