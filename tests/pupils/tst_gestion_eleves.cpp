// The roster of a group from the pupil window: adding (cut to 20, duplicates,
// refused names), importing (UTF-8 or Windows-1252, blank lines, duplicates),
// deleting (password, pupil at work elsewhere, the flag left alone), the
// pupil code and the printed list.
#include "core/drapeaux.h"
#include "core/etat.h"
#include "core/fenetres.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "dialogues_factices.h"
#include "fichiers_essai.h"
#include "pdf_lu.h"
#include "platform/cp1252.h"
#include "platform/enregistrements.h"
#include "platform/fichiers_texte.h"
#include "platform/imprimante.h"
#include "pupils/changer_eleve.h"
#include "pupils/gestion_eleves.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

using namespace eleves_groupes;

namespace {

core::FicheEleve eleve(const QString &nom, int vitesse = 0)
{
    core::FicheEleve f;
    f.nom = core::nom_stocke(nom);
    f.vitesse = vitesse;
    f.notes[3] = 7;
    f.freq[3] = 2;
    return f;
}

QString mot_de_passe_bon() { return QStringLiteral("ecole"); }

} // namespace

class TstGestionEleves : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dossier;

    QString chemin(const QString &nom) const { return m_dossier.path() + u'/' + nom; }

    QList<core::FicheEleve> fiches()
    {
        QList<core::FicheEleve> f;
        core::lire_fiches(QStringLiteral("cm1.qtx"), f);
        return f;
    }
    QStringList noms_fichier()
    {
        QStringList n;
        for (const core::FicheEleve &f : fiches())
            n << (core::fiche_vide(f) ? QStringLiteral("<libre>") : f.nom);
        return n;
    }
    static QStringList noms_liste(const changer_eleve &w)
    {
        QStringList n;
        for (int i = 0; i < w.listenoms->count(); ++i)
            n << w.listenoms->item(i)->text();
        return n;
    }

private slots:
    void init()
    {
        core::effacer_drapeau(core::etat().eleve_courant, core::etat().groupe_courant);
        core::reinitialiser_etat();
        core::textes_interface(core::etat());
        core::etat().langue = QStringLiteral("Français");
        core::fenetres() = core::Fenetres();
        core::Etat &e = core::etat();
        e.dossier_programme = m_dossier.path() + QLatin1Char('/');
        e.groupe_courant = QStringLiteral("cm1.qtx");
        e.eleve_courant = e.txt_nouveau;
        e.valeur_installation = 1000;
        e.code_professeur = core::coder_mot_de_passe(mot_de_passe_bon());
        core::vider_fiche_eleve();
        QVERIFY(core::creer_dossier_drapeaux());
        core::FicheEleve libre;
        libre.nom = QString(20, QChar(0));
        QByteArray octets;
        for (const core::FicheEleve &f : {eleve("Zoé", 9000), libre, eleve("Paul", 12000)})
            octets += core::fiche_vers_octets(f);
        essai::ecrire(chemin("cm1.qtx"), octets);
        plateforme::remplacer_cible_impression(chemin("liste.pdf"));
        choisir_liste_eleves() = [](QWidget *) { return QString(); };
    }

    void code_eleve_de_paul()
    {
        // "Paul" padded to 20 followed by "cm1.qtx": every code but the first
        // "P", plus the installation value.
        const QString t = core::nom_stocke("Paul") + QStringLiteral("cm1.qtx");
        int somme = 0;
        for (int i = 1; i < t.size(); ++i)
            somme += t[i].unicode();
        QCOMPARE(somme, 97 + 117 + 108 + 16 * 32 + 99 + 109 + 49 + 46 + 113 + 116 + 120);
        QCOMPARE(core::code_eleve(core::nom_stocke("Paul"), "cm1.qtx"), somme + 1000);
        QCOMPARE(ligne_code_eleve("Paul", "cm1.qtx"),
                 core::nom_stocke("Paul") + " ( " + QString::number(somme + 1000) + " )");
    }

    void ajouter_data()
    {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("ajoute");
        QTest::addColumn<QString>("dialogue"); // the last thing shown, "" for nothing

        QTest::newRow("nouveau") << "Léa" << true << "";
        QTest::newRow("coupe a 20") << "Alexandre-Emmanuel Dupont" << true << "";
        QTest::newRow("coupe egale a un eleve") << "Paul                     X" << false
                                                 << "boite:ce nom est déjà enregistré !";
        QTest::newRow("casse differente") << "paul" << true << "";
        QTest::newRow("blanc devant") << " Paul" << true << "";
        QTest::newRow("rien") << "" << false << "";
        QTest::newRow("seulement des blancs") << "   " << false << "message:";
        QTest::newRow("separateur") << "Paul/../x" << false << "message:";
        QTest::newRow("hors code page") << "Zoë 😀" << false << "message:";
    }
    void ajouter()
    {
        QFETCH(QString, saisie);
        QFETCH(bool, ajoute);
        QFETCH(QString, dialogue);
        DialoguesFactices d;
        d.saisies << saisie;
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.ajouter();
        if (ajoute) {
            QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), avant.size() + 92);
            const core::FicheEleve f = fiches().last();
            QCOMPARE(f.nom, core::nom_stocke(saisie));
            QCOMPARE(f.vitesse, 0);
            QCOMPARE(f.notes[3], int16_t(0));
            QVERIFY(noms_liste(w).contains(core::nom_stocke(saisie)));
            QCOMPARE(w.nenr->text(), QStringLiteral("3"));
        } else {
            QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
        }
        QCOMPARE(d.journal.first(), QStringLiteral("saisie:nom de l'élève:"));
        if (dialogue.isEmpty())
            QCOMPARE(d.journal.size(), 1);
        else
            QVERIFY2(d.journal.last().startsWith(dialogue), qPrintable(d.journal.last()));
        // The unsaved pupil's record is not turned into the added pupil's.
        QCOMPARE(core::etat().fiche_eleve.nom, core::nom_stocke("nouveau"));
        QCOMPARE(core::etat().eleve_courant, QStringLiteral("nouveau"));
    }

    void ajouter_montre_le_code_si_demande()
    {
        DialoguesFactices d;
        d.saisies << "Léa" << "Jules";
        changer_eleve w;
        w.ajouter();
        QCOMPARE(d.journal.size(), 1);
        core::etat().code_eleve_requis = 1;
        w.ajouter();
        QCOMPARE(d.journal.last(), "boite:Code élève: "
                                       + plateforme::nombre_pour_gens(qint64(core::code_eleve(core::nom_stocke("Jules"), "cm1.qtx"))));
    }

    void decodage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("noms");
        QTest::newRow("utf8 avec BOM et CR LF")
            << QByteArray("\xEF\xBB\xBFL\xC3\xA9" "a Martin\r\n\r\nChlo\xC3\xA9\r\n")
            << QStringList({core::nom_stocke("Léa Martin"), core::nom_stocke("Chloé")});
        QTest::newRow("windows-1252") << QByteArray("L\xE9" "a Martin\n   \n\x8C" "dile\n")
                                      << QStringList({core::nom_stocke("Léa Martin"), core::nom_stocke("Œdile")});
        QTest::newRow("ligne trop longue") << QByteArray("Marie-Charlotte de la Tour\n")
                                           << QStringList({QStringLiteral("Marie-Charlotte de l")});
        QTest::newRow("vide") << QByteArray() << QStringList();
    }
    void decodage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, noms);
        QCOMPARE(noms_importes(decoder_liste_eleves(octets)), noms);
    }

    void importer()
    {
        DialoguesFactices d;
        essai::ecrire(chemin("liste.txt"), QByteArray("L\xC3\xA9" "a\r\n\r\nPaul\r\nL\xC3\xA9" "a\r\n  \r\nBad/Name\r\nJules\r\n"));
        choisir_liste_eleves() = [this](QWidget *) { return chemin("liste.txt"); };
        core::etat().code_eleve_requis = 1;
        changer_eleve w;
        w.importer();
        QCOMPARE(noms_fichier(), QStringList({core::nom_stocke("Zoé"), "<libre>", core::nom_stocke("Paul"),
                                              core::nom_stocke("Léa"), core::nom_stocke("Jules")}));
        QCOMPARE(d.journal.size(), 4);
        QCOMPARE(d.journal[0], "boite:" + core::etat().txt_attention_vous_pouvez_importer);
        QCOMPARE(d.journal[1], "boite:" + core::nom_stocke("Paul") + " ce nom est déjà enregistré !");
        QCOMPARE(d.journal[2], "boite:" + core::nom_stocke("Léa") + " ce nom est déjà enregistré !");
        QVERIFY(d.journal[3].startsWith("message:Bad/Name : "));
        QCOMPARE(noms_liste(w), QStringList({core::nom_stocke("Jules"), core::nom_stocke("Léa"),
                                             core::nom_stocke("Paul"), core::nom_stocke("Zoé")}));
        QCOMPARE(w.nenr->text(), QStringLiteral("4"));
    }

    // Adding into a group deleted on another machine: the user is told, the
    // group is not brought back.
    void ajouter_dans_un_groupe_supprime()
    {
        QVERIFY(QFile::remove(chemin("cm1.qtx")));
        DialoguesFactices d;
        d.saisies << "Léa";
        changer_eleve w;
        w.ajouter();
        QCOMPARE(d.journal.last(), "boite:" + core::message_groupe_disparu("cm1.qtx"));
        QVERIFY(!QFile::exists(chemin("cm1.qtx")));
    }

    void importer_refuse_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("message");
        QTest::newRow("pas du texte") << QByteArray("Jules\0\x01\x02\nLou\n", 12) << "message:Ce fichier n'est pas une liste";
        QTest::newRow("trop grand") << QByteArray(1024 * 1024 + 1, 'a') << "message:Ce fichier est trop grand";
    }
    void importer_refuse()
    {
        // A file chosen by mistake adds nobody and says why.
        QFETCH(QByteArray, octets);
        QFETCH(QString, message);
        DialoguesFactices d;
        essai::ecrire(chemin("mauvais.txt"), octets);
        choisir_liste_eleves() = [this](QWidget *) { return chemin("mauvais.txt"); };
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.importer();
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
        QCOMPARE(d.journal.size(), 2);
        QVERIFY2(d.journal.last().startsWith(message), qPrintable(d.journal.last()));
    }

    void importer_annule()
    {
        DialoguesFactices d;
        const QByteArray avant = essai::lire(chemin("cm1.qtx"));
        changer_eleve w;
        w.importer();
        QCOMPARE(d.journal.size(), 1);
        QCOMPARE(essai::lire(chemin("cm1.qtx")), avant);
    }

    void supprimer_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("mot_de_passe");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("tenu_ailleurs");
        QTest::addColumn<QStringList>("reste");
        QTest::addColumn<QString>("dernier");

        const QStringList tous = {core::nom_stocke("Zoé"), "<libre>", core::nom_stocke("Paul")};
        const QString question = "oui_non:Voulez-vous vraiment supprimer les résultats de:\n\r" + core::nom_stocke("Paul") + "?";
        QTest::newRow("supprime") << "Paul" << "ecole" << 1 << false << QStringList({core::nom_stocke("Zoé")}) << question;
        QTest::newRow("non") << "Paul" << "ecole" << 0 << false << tous << question;
        QTest::newRow("mauvais mot de passe") << "Paul" << "faux" << 1 << false << tous
                                              << "message:Mot de passe incorrect!";
        QTest::newRow("au travail ailleurs") << "Paul" << "ecole" << 1 << true << tous
                                             << "boite:\rCet élève est entrain de travailler! ";
        QTest::newRow("aucun nom") << "" << "ecole" << 1 << false << tous << "";
    }
    void supprimer()
    {
        QFETCH(QString, nom);
        QFETCH(QString, mot_de_passe);
        QFETCH(int, reponse);
        QFETCH(bool, tenu_ailleurs);
        QFETCH(QStringList, reste);
        QFETCH(QString, dernier);
        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe;
        d.reponses_oui_non << reponse;
        const QString drapeau = core::chemin_drapeau(nom, "cm1.qtx");
        int fd = -1;
        if (tenu_ailleurs) {
            // Another holder: an open file description of its own with record 2 locked.
            essai::ecrire(drapeau, core::enregistrement_drapeau() + core::enregistrement_drapeau());
            fd = ::open(QFile::encodeName(drapeau).constData(), O_RDWR);
            QVERIFY(fd >= 0);
            QVERIFY(plateforme::verrouiller_plage(fd, 20, 20));
        }
        changer_eleve w;
        w.relire_liste();
        w.Etiquette2->setText(nom.isEmpty() ? QString() : core::nom_stocke(nom));
        w.supprimer();
        if (fd >= 0)
            ::close(fd);
        QCOMPARE(noms_fichier(), reste);
        QCOMPARE(d.journal.isEmpty() ? QString() : d.journal.last(), dernier);
        // The test claims no flag: none is held, none was created.
        QVERIFY(core::drapeau_tenu().isEmpty());
        QCOMPARE(QFile::exists(drapeau), tenu_ailleurs);
        QCOMPARE(int(core::etat().sauter_drapeau), 0);
        if (reste.size() == 1) {
            QCOMPARE(noms_liste(w), reste);
            QCOMPARE(w.nenr->text(), QStringLiteral("1"));
            QVERIFY(w.Etiquette2->text().isEmpty());
        }
    }

    void supprimer_le_dernier()
    {
        DialoguesFactices d;
        d.mots_de_passe << "ecole" << "ecole";
        int menus = 0;
        core::fenetres().actualiser_menus_eleve = [&] { ++menus; };
        changer_eleve w;
        for (const char *n : {"Zoé", "Paul"}) {
            w.Etiquette2->setText(core::nom_stocke(n));
            w.supprimer();
        }
        QCOMPARE(essai::lire(chemin("cm1.qtx")).size(), 0);
        QCOMPARE(w.listenoms->count(), 0);
        QCOMPARE(w.nenr->text(), QStringLiteral("0"));
        QCOMPARE(core::etat().eleve_courant, QStringLiteral("nouveau"));
        QCOMPARE(menus, 1);
    }

    void imprimer_liste()
    {
        DialoguesFactices d;
        d.mots_de_passe << "faux" << "ecole";
        changer_eleve w;
        w.relire_liste();
        w.imprimer_liste();
        QVERIFY(!QFile::exists(chemin("liste.pdf")));
        w.imprimer_liste();
        QVERIFY(QFile::exists(chemin("liste.pdf")));
        plateforme::Imprimante &imp = plateforme::imprimante();
        const QVector<plateforme::PieceImprimee> &j = imp.journal();
        QCOMPARE(j.size(), 5);
        const QString regle(qRound(imp.largeur_imprimable()), u'_');
        QCOMPARE(j[0].texte, regle);
        QCOMPARE(j[0].ligne, 1.0);
        QCOMPARE(j[1].texte, QStringLiteral("Elèves du groupe cm1.qtx> avec leur code"));
        QCOMPARE(j[1].taille, 8.0);
        QVERIFY(j[1].ligne > j[0].ligne + 1); // an empty line between
        QCOMPARE(j[2].texte, regle);
        QCOMPARE(j[2].taille, 12.0);
        // From row 6, in list order, every line with the pupil's code.
        QCOMPARE(j[3].ligne, 6.0);
        QCOMPARE(j[3].texte, ligne_code_eleve("Paul", "cm1.qtx"));
        QCOMPARE(j[4].texte, ligne_code_eleve("Zoé", "cm1.qtx"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(j[i].colonne, 0.0);
    }

    // The list as the teacher reads it, printed with the window's button
    // after another print left a proportional face: rule, title and rule on
    // rows of their own, no row crossing another, and the codes in one
    // column however wide the letters of the names are.
    void impression_lue()
    {
        if (!pdf_lu::outil_disponible())
            QSKIP("pdftotext is not installed: the printed page cannot be read");
        plateforme::Imprimante &imp = plateforme::imprimante();
        plateforme::remplacer_cible_impression(chemin("texte.pdf"));
        imp.definir_police(QStringLiteral("Arial"));
        imp.definir_taille(14);
        imp.definir_gras(true);
        imp.imprimer(QStringLiteral("la_pluie.txt"));
        QVERIFY(imp.fin_document());
        plateforme::remplacer_cible_impression(chemin("liste.pdf"));
        QByteArray octets;
        for (const QString &n : {"Wwwwwwww Mmmmmmm", "il lit", "Éloïse Martin"})
            octets += core::fiche_vers_octets(eleve(n));
        essai::ecrire(chemin("cm1.qtx"), essai::lire(chemin("cm1.qtx")) + octets);

        DialoguesFactices d;
        d.mots_de_passe << mot_de_passe_bon();
        changer_eleve w;
        w.relire_liste();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.imprimliste, Qt::LeftButton);

        const QList<pdf_lu::Ligne> lignes = pdf_lu::lignes(pdf_lu::mots(chemin("liste.pdf")), 1);
        QStringList textes;
        for (const pdf_lu::Ligne &l : lignes)
            textes << l.texte();
        QCOMPARE(textes.size(), 3 + 5);
        QVERIFY(textes[0].startsWith(QStringLiteral("_____")));
        QCOMPARE(textes[1], QStringLiteral("Elèves du groupe cm1.qtx> avec leur code"));
        QVERIFY(textes[2].startsWith(QStringLiteral("_____")));
        const QStringList noms{"Éloïse Martin", "il lit", "Paul", "Wwwwwwww Mmmmmmm", "Zoé"};
        for (int i = 0; i < noms.size(); ++i) {
            const QString code = QString::number(core::code_eleve(core::nom_stocke(noms[i]), "cm1.qtx"));
            QCOMPARE(textes[3 + i], noms[i] + " ( " + code + " )");
        }

        // Rows 1, 3 and 4, then the list from row 6: a row of 12 points is
        // the least distance between two lines.
        for (int i = 1; i < lignes.size(); ++i)
            QVERIFY2(lignes[i].haut - lignes[i - 1].haut > 11.5,
                     qPrintable(QStringLiteral("« %1 » à %2 points de « %3 »")
                                    .arg(textes[i]).arg(lignes[i].haut - lignes[i - 1].haut).arg(textes[i - 1])));
        QVERIFY(lignes[3].haut - lignes[2].haut > 23.5);

        // "(" and the code 21 and 23 characters of a fixed-pitch face (0.6
        // of the size a character) after the name, on every row.
        const double caractere = 0.6 * 12;
        for (int i = 3; i < lignes.size(); ++i) {
            const QList<pdf_lu::Mot> &m = lignes[i].mots;
            const int n = m.size();
            QVERIFY(qAbs(m.first().gauche - 18) < 1);
            QVERIFY2(qAbs(m[n - 3].gauche - (m.first().gauche + 21 * caractere)) < 0.5, qPrintable(textes[i]));
            QVERIFY2(qAbs(m[n - 2].gauche - (m.first().gauche + 23 * caractere)) < 0.5, qPrintable(textes[i]));
        }
    }

    void liste_longue_sur_deux_pages()
    {
        QStringList noms;
        for (int i = 0; i < 80; ++i)
            noms << core::nom_stocke(QStringLiteral("Eleve %1").arg(i, 2, 10, QChar(u'0')));
        QVERIFY(imprimer_liste_eleves(noms, "cm1.qtx"));
        plateforme::Imprimante &imp = plateforme::imprimante();
        QCOMPARE(imp.pages(), 2);
        for (const plateforme::PieceImprimee &p : imp.journal())
            QVERIFY(p.ligne + 1 <= imp.hauteur_imprimable() + 0.01);
        QCOMPARE(imp.journal().last().texte, ligne_code_eleve(noms.last(), "cm1.qtx"));
    }
};

QTEST_MAIN(TstGestionEleves)
#include "tst_gestion_eleves.moc"
