/*
 * Checks how an answer is graded against the word at the current position of the token list. The
 * grade is 2 for an exact answer (blanks around are allowed), 6 for a close one (different case,
 * or a near spelling), and 12 for a wrong one. The answer is passed by reference, and its capitals
 * may be rewritten in lowercase. The count of right answers grows unless the grade is 12.
 */
#include "core/etat.h"
#include "core/reponse.h"

#include <QTest>

using core::etat;

class TstReponse : public QObject
{
    Q_OBJECT
private slots:
    void notes_data()
    {
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("reponse_apres");
        QTest::newRow("exacte, blancs autour") << "chat" << " chat " << 2 << " chat ";
        QTest::newRow("casse différente") << "Chat" << "chat" << 6 << "chat";
        QTest::newRow("capitales remises en minuscules") << "Chat" << "CHAT " << 6 << "chat ";
        // "mai" gives 12, a wrong answer, while "maiso" gives 6, a close one.
        QTest::newRow("trois sur six") << "maison" << "mai" << 12 << "mai";
        QTest::newRow("cinq sur six") << "maison" << "maiso" << 6 << "maiso";
        QTest::newRow("lettres répétées comptées") << "elle" << "le" << 6 << "le";
        QTest::newRow("réponse vide") << "chat" << "" << 12 << "";
        QTest::newRow("accents distincts") << "été" << "ete" << 12 << "ete";
        // Uppercase accented letters are lowered, so "ÉTÉ" is graded close and is rewritten as
        // "été".
        QTest::newRow("accents en capitales") << "été" << "ÉTÉ" << 6 << "été";
        QTest::newRow("ß reste une lettre") << "Straße" << "STRAßE" << 6 << "straße";
        QTest::newRow("tabulation non ignorée") << "chat" << "chat\t" << 6 << "chat\t";
    }
    void notes()
    {
        QFETCH(QString, attendu);
        QFETCH(QString, reponse);
        QFETCH(int, note);
        QFETCH(QString, reponse_apres);
        core::reinitialiser_etat();
        // The expected word is the token at mot_courant, not the first one.
        etat().listemot = QStringList{QStringLiteral("Le"), QStringLiteral(" "), attendu, QStringLiteral(".")};
        etat().nombre_elements = 4;
        etat().mot_courant = 2;
        // Starting at 5 makes the count's increase to 6 visible.
        etat().reponses_justes = 5;
        QCOMPARE(int(core::verifier_reponse(reponse)), note);
        QCOMPARE(int(etat().resultat_reponse), note);
        QCOMPARE(reponse, reponse_apres);
        QCOMPARE(int(etat().reponses_justes), note == 12 ? 5 : 6);
    }

    void indice_hors_liste()
    {
        core::reinitialiser_etat();
        etat().listemot = QStringList{QStringLiteral("chat")};
        // The index points past the one-element list.
        etat().mot_courant = 7;
        QString reponse = QStringLiteral("chat");
        // Nothing is expected there: the answer is wrong, and not counted.
        QCOMPARE(core::verifier_reponse(reponse), core::reponse_fausse);
        QCOMPARE(int(etat().reponses_justes), 0);
    }
};

// Grading opens no window, so a core application is enough.
QTEST_GUILESS_MAIN(TstReponse)
#include "tst_reponse.moc"
