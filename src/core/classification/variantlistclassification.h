#pragma once
#include "classification/analysisrows.h"
#include "classification/profiletable.h"
#include "notation/variantlist.h"
#include <QString>
#include <QStringList>
#include <optional>

// The five cells of one classified sample: Name, Haplogroup (best haplogroups joined ", "),
// Missing and Private (haplogroupEntry texts joined "; "), Variants (the typed tokens, after the
// "ins"/"del" rewrite, joined ", ", dropped and repeated tokens included).
QStringList classifyVariantRecord(const ProfileTable &table, const VariantRecord &record,
                                  const QString &reference);

// Classifies every sample of a variants file against the profile table at profilePath, or
// against its profiles restricted to a region (regionFilter). The table is read first; a
// table that cannot be opened ends the run before the variants file is touched.
AnalysisRows classifyVariantsFile(const QString &reference, const QString &profilePath,
                                  const QString &inputPath,
                                  const std::optional<PositionRegion> &region = std::nullopt);
