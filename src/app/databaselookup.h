#pragma once
#include <QString>

class QTableWidget;

// The two look-ups of the "Database" tab, run on every change of their inputs. A text without
// a term leaves the table as it is; otherwise the table is emptied and refilled. Neither shows
// a message or a status.

// Haplogroup profiles of the names in `searchText`, from the profile table of the region
// chosen by `regionIndex` (0 whole genome, 1 without the control region, any other the control
// region), into `table` (Haplogroup, Variants).
struct ProfileTablePaths
{
    QString whole;
    QString withoutDloop;
    QString dloop;
};
void lookUpProfiles(const QString &searchText, int regionIndex, const ProfileTablePaths &paths,
                    bool highlightDifferences, QTableWidget *table);

// Disease records of the variant terms in `text`, from ":/phylotree/disease.txt", into `table`
// (Variants, Status, Disease).
void queryDiseases(const QString &text, QTableWidget *table);
