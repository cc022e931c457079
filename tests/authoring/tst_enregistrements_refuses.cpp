// Saves that the system refuses, in each of the five editors: the teacher
// reads "erreur à l'enregistrement" with the file and the cause, the file
// that was there stays whole, no piece of the new one is left beside it,
// and the editor keeps what was typed. A save that goes through keeps the
// group of the file it replaces.
#include "authoring/consignes_groupe.h"
#include "authoring/liste_intrus.h"
#include "authoring/mots_outils.h"
#include "authoring/serie_qcm.h"
#include "authoring/series_discrim.h"
#include "authoring/utilitaire.h"
#include "ecritures_refusees.h"
#include "fichiers_essai.h"
#include "interactions_factices.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ancien = "ancien\r\n";

// One editor, its content typed, ready to save into a folder: gives the
// file the save writes, and the save itself (true when written).
struct Editeur {
    QString fichier;
    std::function<bool()> enregistrer;
    std::function<bool()> contenu_garde; // what was typed is still there
};

using Preparation = std::function<Editeur(const QString &dossier, const QString &ailleurs, InteractionsFactices &)>;

Editeur discrim(const QString &dossier, const QString &, InteractionsFactices &)
{
    auto s = std::make_shared<auteur::SeriesDiscrim>();
    s->charger(dossier + u'/');
    for (int n = 1; n <= 6; ++n) {
        if (n > 1)
            s->cmd_ajouter();
        for (int i = 0; i < 6; ++i)
            s->saisir(i, QStringLiteral("mot%1%2").arg(n).arg(QChar(u'a' + i)));
    }
    return {dossier + QStringLiteral("/discrim.lim"), [s] { return s->cmd_enregistrer(); },
            [s] { return s->total_series() == 6 && s->boite(5) == QStringLiteral("mot6f"); }};
}

Editeur consigne(const QString &dossier, const QString &, InteractionsFactices &)
{
    auto c = std::make_shared<auteur::ConsignesGroupe>();
    c->charger(dossier);
    c->choisir_groupe(QStringLiteral("cm1.qtx"));
    c->cmd_modifier();
    const QString texte = QStringLiteral("Lisez le texte deux fois, puis répondez aux questions du quiz.");
    c->saisir(texte);
    return {dossier + QStringLiteral("/cm1.cns"), [c] { return c->cmd_enregistrer(); },
            [c, texte] { return c->texte() == texte; }};
}

Editeur mots_outils(const QString &dossier, const QString &ailleurs, InteractionsFactices &f)
{
    auto m = std::make_shared<auteur::MotsOutils>();
    const QString texte = ailleurs + QStringLiteral("/la_pluie.txt");
    essai::ecrire(texte, QByteArray("Le chat de la voisine dort sous la pluie, et le chien du boulanger "
                                    "l'attend devant la porte de la maison.\r\n"));
    m->charger_texte(texte);
    for (const char *w : {"le", "de", "la", "sous", "et", "du", "devant", "chat", "chien", "voisine", "porte"})
        m->collecter(QString::fromLatin1(w));
    const QString fichier = dossier + QStringLiteral("/la_pluie.da1");
    return {fichier,
            [m, &f, fichier] {
                f.chemins << fichier;
                return m->cmd_sauver();
            },
            [m] { return m->mots().size() == 11; }};
}

Editeur intrus(const QString &dossier, const QString &ailleurs, InteractionsFactices &f)
{
    auto l = std::make_shared<auteur::ListeIntrus>();
    QByteArray themes;
    for (int n = 1; n <= 4; ++n) {
        themes += "  theme" + QByteArray::number(n);
        for (int i = 1; i < 12; ++i)
            themes += " mot" + QByteArray::number(n) + QByteArray::number(i);
        themes += " \r\n";
    }
    essai::ecrire(ailleurs + QStringLiteral("/themes.itr"), themes);
    l->charger();
    l->charger_liste(ailleurs + QStringLiteral("/themes.itr"));
    const QString fichier = dossier + QStringLiteral("/listea.itr");
    return {fichier,
            [l, &f, fichier] {
                f.chemins << fichier;
                return l->cmd_sauver();
            },
            [l] { return l->nombre_themes() == 4; }};
}

Editeur quiz(const QString &dossier, const QString &, InteractionsFactices &f)
{
    auto s = std::make_shared<auteur::SerieQcm>();
    s->charger();
    for (int n = 1; n <= 5; ++n) {
        s->cmd_nouvelle();
        s->saisir(0, QStringLiteral("Question %1 ?").arg(n));
        for (int i = 1; i < 5; ++i)
            s->saisir(i, QStringLiteral("réponse %1").arg(i));
        s->cmd_valider();
    }
    const QString fichier = dossier + QStringLiteral("/serie.qcm");
    return {fichier,
            [s, &f, fichier] {
                f.chemins << fichier;
                return s->cmd_sauver();
            },
            [s] { return s->nombre_questions() == 5; }};
}

const std::pair<const char *, Preparation> editeurs[] = {
    {"mots identiques", discrim}, {"consignes", consigne}, {"mots outils", mots_outils},
    {"intrus", intrus},           {"quiz", quiz},
};

} // namespace

Q_DECLARE_METATYPE(Preparation)

class TestEnregistrementsRefuses : public QObject
{
    Q_OBJECT

private slots:
    void ecriture_refusee_data()
    {
        QTest::addColumn<Preparation>("preparer");
        QTest::addColumn<bool>("disque_plein");
        QTest::addColumn<QString>("cause");
        for (const auto &[nom, preparer] : editeurs) {
            QTest::addRow("%s, dossier protégé", nom) << preparer << false << "dossier ou fichier protégé en écriture";
            QTest::addRow("%s, disque plein", nom) << preparer << true << "disque plein";
        }
    }
    void ecriture_refusee()
    {
        QFETCH(Preparation, preparer);
        QFETCH(bool, disque_plein);
        QFETCH(QString, cause);
        QTemporaryDir dossier, ailleurs;
        essai::ecrire(dossier.filePath(QStringLiteral("cm1.qtx")), "");
        InteractionsFactices f;
        const Editeur e = preparer(dossier.path(), ailleurs.path(), f);
        essai::ecrire(e.fichier, ancien);
        f.journal.clear();

        bool ecrit = true;
        if (disque_plein) {
            essai::DisquePlein plein(32);
            ecrit = e.enregistrer();
        } else {
            essai::DossierProtege protege(dossier.path());
            ecrit = e.enregistrer();
        }

        QVERIFY(!ecrit);
        QCOMPARE(f.messages(), QStringList{QStringLiteral("message:erreur à l'enregistrement de « ") + e.fichier
                                           + QStringLiteral(" » : ") + cause + u'.'});
        QCOMPARE(essai::lire(e.fichier), ancien);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(e.contenu_garde());

        // Once the folder takes writes again, the same save goes through.
        QVERIFY(e.enregistrer());
        QVERIFY(essai::lire(e.fichier) != ancien);
    }

    // The program folder shared by the accounts of the school machine through
    // one group, without the set-group-ID bit: a list saved by an account
    // outside the file's group (here the super-user, whose own group is 0)
    // stays in the shared group, for the other accounts to save it again.
    void groupe_garde_data()
    {
        QTest::addColumn<Preparation>("preparer");
        for (const auto &[nom, preparer] : editeurs)
            QTest::addRow("%s", nom) << preparer;
    }
    void groupe_garde()
    {
        QFETCH(Preparation, preparer);
        if (::geteuid() != 0)
            QSKIP("only the super-user can give a file to another group");
        const gid_t partage = 3000;
        QTemporaryDir dossier, ailleurs;
        QCOMPARE(::chmod(QFile::encodeName(dossier.path()).constData(), 0770), 0);
        essai::ecrire(dossier.filePath(QStringLiteral("cm1.qtx")), "");
        InteractionsFactices f;
        const Editeur e = preparer(dossier.path(), ailleurs.path(), f);
        essai::ecrire(e.fichier, ancien);
        QCOMPARE(::chown(QFile::encodeName(e.fichier).constData(), 3001, partage), 0);
        f.journal.clear();

        QVERIFY(e.enregistrer());
        QVERIFY(essai::lire(e.fichier) != ancien);
        struct stat s {};
        QCOMPARE(::stat(QFile::encodeName(e.fichier).constData(), &s), 0);
        QCOMPARE(s.st_gid, partage);
    }
};

QTEST_MAIN(TestEnregistrementsRefuses)
#include "tst_enregistrements_refuses.moc"
