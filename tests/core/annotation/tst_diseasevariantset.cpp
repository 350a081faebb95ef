// The variants with a disease record that the pathogenicity view looks for.

#include "annotation/diseasevariantset.h"
#include "notation/notation.h"

#include <QtTest>

class TestDiseaseVariantSet : public QObject
{
    Q_OBJECT

private slots:
    void count()
    {
        QCOMPARE(int(std::size(diseaseVariantList)), 528);
        QCOMPARE(diseaseVariantSet().size(), 528); // no text twice
        QCOMPARE(&diseaseVariantSet(), &diseaseVariantSet()); // built once
    }

    void membership_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("member");
        for (const char *text : {"114", "3243", "3243T", "309+C", "961+XC", "960d", "961", "961G", "6020-6024d",
                                 "15498-15521d", "10398", "16519", "16300"})
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        for (const char *text : {"3243G", "A3243G", "03243", "3271D", "3243t", "195", "15662", "16189", "C195C",
                                 "G10398G", "A15662A", "C16189C", "73", "", " 3243", "3243 "})
            QTest::newRow(text) << QString::fromLatin1(text) << false;
    }
    void membership()
    {
        QFETCH(QString, text);
        QFETCH(bool, member);
        QCOMPARE(diseaseVariantSet().contains(text), member);
    }

    // The list is the canonical forms of the disease association keys, in the order of their
    // first record, without the three forms that only a key naming no change gives. The key
    // order is the fixture that the disease table itself is checked against.
    void followsTheDiseaseKeys()
    {
        QFile fixture(QStringLiteral(BRELVANT_TEST_DATA "/disease_key_order.txt"));
        QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList keys = QString::fromLatin1(fixture.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(keys.size(), 532);
        const QRegularExpression substitution(QStringLiteral("^([ACGT])([0-9]+)([ACGT])$"));
        QStringList forms;
        for (const QString &key : keys) {
            QString form = key;
            const QRegularExpressionMatch m = substitution.match(key);
            if (m.hasMatch())
                form = *substitutionNotation(m.captured(2), m.captured(1), m.captured(3));
            if (!forms.contains(form))
                forms << form;
        }
        QCOMPARE(forms.size(), 531);
        for (const char *noChange : {"195", "15662", "16189"})
            QVERIFY(forms.removeOne(QString::fromLatin1(noChange)));

        QStringList list;
        for (const char *text : diseaseVariantList)
            list << QString::fromLatin1(text);
        QCOMPARE(list, forms);
    }
};

QTEST_GUILESS_MAIN(TestDiseaseVariantSet)
#include "tst_diseasevariantset.moc"
