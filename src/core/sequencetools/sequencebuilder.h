#pragma once
#include <QString>

// SNP2Seq: the whole sequence of a sample from its variant tokens and a reference text
// (position p is the letter at index p - 1).
//
// The tokens, separated by white space and commas, act in their order:
//  - deletions "249d", "249del", "8281-8289d": the positions leave the sequence; a later
//    substitution with a letter at a deleted position puts it back with that letter;
//  - insertions "315+C", "315insC" and PhyloTree's "315.1C": the text goes after the position;
//    several insertions at one position are placed in token order ("315.1C 315.2C" gives CC);
//  - substitutions "73G" (any letter written as typed) and "73" (a transition of the letter
//    that stands there: A<->G, C<->T; any other letter stays).
// Every position names the reference position, whatever the other tokens of the sample do.
// Positions outside the reference, tokens without a digit and anything unreadable are ignored.
QString sequenceFromVariants(const QString &variantsText, const QString &referenceText);

// The reference a SNP2Seq run builds on, from the compiled-in texts: RSRS for exactly "RSRS",
// rCRS for any other name.
QString snp2seqReferenceText(const QString &referenceName);
