// The four small dialogs: their look by the control tables, their keyboard
// rules, and the dialog seam with the real windows behind it.
#include "dessins_essai.h"
#include "platform/boite_message.h"
#include "platform/etiquette_coupee.h"
#include "teacher_dialogs/aff_input.h"
#include "teacher_dialogs/aff_msg.h"
#include "teacher_dialogs/aff_saisie.h"
#include "teacher_dialogs/dialogues_fenetres.h"
#include "teacher_dialogs/motpasse.h"

#include "core/demarrage.h"
#include "core/dialogues.h"
#include "core/etat.h"
#include "core/fichier_groupe.h"
#include "core/resultats.h"
#include "core/textes_interface.h"
#include "platform/ecran.h"
#include "ponctuation_lignes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Maps a row's dialog name to a new dialog owned by the returned pointer. Only three names are
// tested, so any other name, "motpasse" included, yields a motpasse.
std::unique_ptr<QDialog> creer(const QString &nom)
{
    if (nom == QLatin1String("aff_msg"))
        return std::make_unique<aff_msg>();
    if (nom == QLatin1String("aff_input"))
        return std::make_unique<aff_input>();
    if (nom == QLatin1String("aff_saisie"))
        return std::make_unique<aff_saisie>();
    return std::make_unique<motpasse>();
}

// What the window gives back: OUI/NON as 1/0, the typed text, nothing for a message.
QString reponse(QDialog *d)
{
    // Each qobject_cast yields null unless the dialog is of that class, so at most one branch
    // matches. An aff_msg matches none and gives an empty QString, which the rows' "" answers
    // compare equal to.
    if (auto *f = qobject_cast<aff_input *>(d))
        return QString::number(f->reponse());
    if (auto *f = qobject_cast<aff_saisie *>(d))
        return f->texte_saisi();
    if (auto *f = qobject_cast<motpasse *>(d))
        return f->texte_saisi();
    return QString();
}

// Returns the button that accepts each dialog: Command1, bouton_oui, Command1 or Commande1. Tests
// click it to close a modal window so the blocking call returns. The last branch casts without
// checking, so it treats the dialog as a motpasse once the three casts fail.
QPushButton *bouton(QDialog *d)
{
    if (auto *f = qobject_cast<aff_msg *>(d))
        return f->Command1;
    if (auto *f = qobject_cast<aff_input *>(d))
        return f->bouton_oui;
    if (auto *f = qobject_cast<aff_saisie *>(d))
        return f->Command1;
    return static_cast<motpasse *>(d)->Commande1;
}

// Returns the label that shows the message or prompt, with the same cast order as bouton(). The
// final unchecked cast also assumes a motpasse.
QLabel *libelle(QDialog *d)
{
    if (auto *f = qobject_cast<aff_msg *>(d))
        return f->Label1;
    if (auto *f = qobject_cast<aff_input *>(d))
        return f->Label1;
    if (auto *f = qobject_cast<aff_saisie *>(d))
        return f->Label1;
    return static_cast<motpasse *>(d)->Label1;
}

// Renders the widget through grab() and reads one pixel in the widget's own coordinates. The
// result is the colour as painted, not the palette entry, so it reflects the dialog's own styling.
QColor couleur_a(QWidget *w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// Runs action on the modal window as soon as it shows.
void quand_modal(std::function<void(QWidget *)> action)
{
    // The timer has no parent and must be started before the blocking exec() or dialog call. That
    // call's event loop is what fires it, every 10 ms, until a modal widget exists. If no modal
    // window ever shows, the timer keeps polling.
    auto *t = new QTimer;
    // The action is captured by value so it outlives the caller's frame. The references the action
    // itself captures stay valid because the caller is still blocked in the modal call when it
    // runs.
    QObject::connect(t, &QTimer::timeout, [t, action] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            // The timer stops before the action runs. The action may click, type or arm another
            // quand_modal. A timer still running could fire again from a nested loop and run the
            // same action twice on the same window.
            t->stop();
            t->deleteLater();
            action(m);
        }
    });
    t->start(10);
}

} // namespace

// Each private slot is a test. QtTest calls a slot's _data twin to build the rows, then runs
// init(), the slot and cleanup() once per row.
class TestDialogues : public QObject
{
    Q_OBJECT

private slots:
    // Resets the shared state and detaches any dialog seam, so a row never sees what an earlier
    // row installed or changed.
    void init()
    {
        core::reinitialiser_etat();
        // Loads the interface texts into the fresh state. Later tests read the state's txt_ fields
        // and compare shown labels against them.
        core::textes_interface(core::etat());
        core::installer_dialogues(nullptr);
    }
    void cleanup()
    {
        // An empty size ends the screen-size override that image_entiere sets. Doing it here too
        // means a row that stops early on a failed check does not pass its screen to the next row.
        plateforme::remplacer_taille_ecran_twips(QSize());
        core::installer_dialogues(nullptr);
    }

    // Columns: dialog name, scale factor, design size that core::px scales, expected background
    // and button colours, exact button caption (trailing blank included for OUI), and the button's
    // point size before scaling.
    void aspect_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<double>("facteur");
        QTest::addColumn<QSize>("base");
        QTest::addColumn<QColor>("fond");
        QTest::addColumn<QColor>("couleur_bouton");
        QTest::addColumn<QString>("legende_bouton");
        QTest::addColumn<double>("points_bouton");
        const QColor or_(255, 233, 10), vert_clair(217, 239, 34);
        QTest::newRow("aff_msg 1") << "aff_msg" << 1.0 << QSize(3420, 1665) << or_ << vert_clair << "OK" << 12.0;
        QTest::newRow("aff_msg 1.85") << "aff_msg" << 1.85574 << QSize(3420, 1665) << or_ << vert_clair << "OK"
                                      << 12.0;
        QTest::newRow("aff_input") << "aff_input" << 1.51779 << QSize(4800, 2520) << or_ << QColor(255, 0, 0)
                                   << "OUI " << 9.75;
        QTest::newRow("aff_saisie") << "aff_saisie" << 2.13439 << QSize(4750, 2430) << or_ << vert_clair << "OK"
                                    << 8.25;
        QTest::newRow("motpasse") << "motpasse" << 1.0 << QSize(4590, 1365) << QColor(192, 192, 0)
                                  << QColor(255, 128, 0) << "Ok" << 9.75;
    }

    // Size, background, button colour, caption and font size of each window.
    void aspect()
    {
        // Each row builds one dialog directly, without the seam, and checks only its construction:
        // nothing is shown or clicked.
        QFETCH(QString, fenetre);
        QFETCH(double, facteur);
        QFETCH(QSize, base);
        QFETCH(QColor, fond);
        QFETCH(QColor, couleur_bouton);
        QFETCH(QString, legende_bouton);
        QFETCH(double, points_bouton);
        // The factor is set before the dialog is built, because its size and fonts are compared
        // right after construction with no other call between.
        core::etat().facteur_echelle = facteur;
        auto d = creer(fenetre);
        // Width and height each go through core::px on their own with the row's factor, so the
        // window is the design box scaled, not a fixed pixel size.
        QCOMPARE(d->size(), QSize(core::px(base.width(), facteur), core::px(base.height(), facteur)));
        QCOMPARE(d->windowTitle(), QString());
        QVERIFY(d->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Samples the background at the bottom middle, three pixels up from the edge, away from
        // the button and the label.
        QCOMPARE(couleur_a(d.get(), QPoint(d->width() / 2, d->height() - 3)), fond);
        QPushButton *b = bouton(d.get());
        QCOMPARE(b->text(), legende_bouton);
        // Samples the button four pixels in from its left and five up from its bottom, where the
        // button's fill shows rather than its caption.
        QCOMPARE(couleur_a(b, QPoint(4, b->height() - 5)), couleur_bouton);
        // The button's font scales linearly with the factor. For example, aff_input expects 9.75 ×
        // 1.51779 ≈ 14.80 points. QCOMPARE on doubles is fuzzy, so rounding in the product does
        // not fail the row.
        QCOMPARE(b->font().pointSizeF(), points_bouton * facteur);
    }

    // Two factors, 1 and about 2.13, to show which positions scale and which do not.
    void images_data()
    {
        QTest::addColumn<double>("facteur");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2.13") << 2.13439;
    }

    // The question pictures keep 1200 twips at any factor, 100 twips from the right edge.
    void images()
    {
        QFETCH(double, facteur);
        core::etat().facteur_echelle = facteur;
        // Both question dialogs are built on the stack at the row's factor and are never shown;
        // only their layout after construction is checked.
        aff_input q;
        aff_saisie s;
        for (QLabel *img : {q.Image1, s.Image1}) {
            // The picture's pixel size is the same at both factors, so it does not go through the
            // factor.
            QCOMPARE(img->size(), QSize(80, 80));
            QVERIFY(!img->pixmap().isNull());
            // geometry().right() is inclusive, hence the + 1 to get the picture's outer edge.
            // core::px is called here without the factor, unlike the y checks below.
            QCOMPARE(img->geometry().right() + 1, img->parentWidget()->width() - core::px(100));
        }
        // The top of each picture does scale: 90 design units for aff_input and 75 for aff_saisie,
        // through core::px with the factor.
        QCOMPARE(q.Image1->y(), core::px(90, facteur));
        QCOMPARE(s.Image1->y(), core::px(75, facteur));
        // Both aff_msg pictures are loaded at construction but start hidden; the test below shows
        // that a caller reveals only the one it asks for.
        aff_msg m;
        QVERIFY(!m.danger->pixmap().isNull() && !m.robot_smile->pixmap().isNull());
        QVERIFY(m.danger->isHidden() && m.robot_smile->isHidden());
        // The robot's box runs past the window's bottom; its head is drawn whole above it.
        QVERIFY(m.robot_smile->y() + m.robot_smile->pixmap().height() <= m.height());
    }

    // Each row gives a screen size in pixels, the picture as an int (the column type), the
    // message, and an optional label size.
    void image_entiere_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("points"); // the label's size asked by the caller, before the factor; 0: none
        // A local TextesInterface is filled here because data functions run before init(), so the
        // texts cannot come from the shared state.
        core::TextesInterface t;
        core::textes_interface(t);
        // The enum values are stored as ints so they fit the int column; the test turns them back
        // into core::ImageMessage.
        const int robot = int(core::ImageMessage::robot_smile), danger = int(core::ImageMessage::danger);
        struct Message {
            const char *nom;
            int image;
            QString texte;
            double points;
        };
        const QList<Message> messages{
            {"robot, résultats enregistrés", robot, t.txt_tes_resultats_sont_enregistres, 0},
            {"robot, 2 joueurs", robot, t.txt_l_option_2_joueurs_est_activee, 0},
            {"robot, gagnant", robot, t.txt_bravo + QStringLiteral(" Léa!") + t.txt_tu_as_gagne, 0},
            {"danger, mot de passe", danger, t.txt_mot_de_passe_incorrect, 0},
            {"danger, groupe courant", danger, t.txt_vous_ne_pouvez_pas_initialiser, 0},
            {"danger, texte court à 8 points", danger, t.txt_ce_texte_est_tres_court, 8},
            // A message that runs past the design box: the box grows
            // downwards, past the room the message takes above the button,
            // to leave the picture its room.
            {"danger, élève absent du groupe", danger,
             QStringLiteral("Tes résultats n'ont pas été enregistrés : l'élève MARIE-CHARLOTTE DUPO n'est plus "
                            "dans le fichier du groupe cm2_classe_de_madame_lefebvre_2025.qtx."),
             0},
        };
        // Three screens times seven messages gives twenty-one rows. Each row is named after the
        // screen and the message, for example "800x600, danger, mot de passe".
        for (const QSize ecran : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)})
            for (const Message &m : messages)
                QTest::addRow("%dx%d, %s", ecran.width(), ecran.height(), m.nom)
                    << ecran << m.image << m.texte << m.points;
        // The same growth for the robot; on the smallest screen the robot,
        // narrower than its box, has its room under the message without it.
        for (const QSize ecran : {QSize(1024, 768), QSize(1280, 1024)})
            QTest::addRow("%dx%d, robot, gagnants aux noms longs", ecran.width(), ecran.height())
                << ecran << robot
                << t.txt_bravo + QStringLiteral("MARIE-CHARLOTTE DUPO et JEAN-BAPTISTE MOREA!") + t.txt_tu_as_gagne
                       + QStringLiteral(" ") + t.txt_tes_resultats_sont_enregistres
                << 0.0;
    }

    // The message window as a caller shows it, with its success or warning
    // picture, on each screen: every pixel of the picture lies within the
    // window's border, and the picture stays clear of the message's lines
    // and of the button, at no less than half its size.
    void image_entiere()
    {
        // Runs the full path a caller takes: the seam shows the real aff_msg at the factor that
        // this screen size produces.
        QFETCH(QSize, ecran);
        QFETCH(int, image);
        QFETCH(QString, texte);
        QFETCH(double, points);
        // The screen size is converted to twips at 15 per pixel, then used both to override the
        // screen size and to compute the factor, so both agree.
        plateforme::remplacer_taille_ecran_twips(ecran * 15);
        const double f = core::calculer_facteur_echelle(ecran * 15);
        core::etat().facteur_echelle = f;
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);

        QStringList defauts;
        QSize taille;
        bool vue = false;
        // Faults are collected in a list instead of being checked with QVERIFY. A QVERIFY failing
        // inside the action would return before the click, and afficher_message would never
        // return. Collecting also reports every fault of a row at once.
        quand_modal([&](QWidget *w) {
            auto *m = qobject_cast<aff_msg *>(w);
            QLabel *img = image == int(core::ImageMessage::danger) ? m->danger : m->robot_smile;
            QLabel *autre = img == m->danger ? m->robot_smile : m->danger;
            // The row passes only if the chosen picture is visible, the other one is hidden, and
            // the label shows the exact text passed in.
            vue = img->isVisible() && !autre->isVisible() && m->Label1->text() == texte;
            const QRect dedans = m->rect().adjusted(1, 1, -1, -1); // within the border
            const QRect place = img->geometry();
            taille = place.size();
            const QString nom = QStringLiteral("image %1 dans %2 x %3").arg(essai::decrire(place)).arg(m->width()).arg(m->height());
            if (!dedans.contains(place))
                defauts << nom + QStringLiteral(" : hors de la boîte");
            // Every pixel of the picture's drawing with non-zero alpha is mapped into window
            // coordinates. Any such pixel outside the border grows "hors", the bounding box of the
            // overflowing ink.
            const QImage dessin = essai::dessin(img);
            QRect hors;
            for (int y = 0; y < dessin.height(); ++y)
                for (int x = 0; x < dessin.width(); ++x)
                    if (qAlpha(dessin.pixel(x, y)) > 0 && !dedans.contains(place.topLeft() + QPoint(x, y)))
                        hors |= QRect(place.topLeft() + QPoint(x, y), QSize(1, 1));
            if (!hors.isEmpty())
                defauts << nom + QStringLiteral(" : dessinée hors de la boîte en ") + essai::decrire(hors);
            if (essai::encre(dessin).isEmpty())
                defauts << nom + QStringLiteral(" : rien de dessiné");
            // The label's drawn text area is given in label coordinates, so it is shifted by the
            // label's position before being compared with the picture and the button in window
            // coordinates.
            const QRect lignes = essai::texte_libelle(m->Label1).translated(m->Label1->pos());
            if (place.intersects(lignes))
                defauts << nom + QStringLiteral(" : sur le message ") + essai::decrire(lignes);
            if (place.intersects(m->Command1->geometry()))
                defauts << nom + QStringLiteral(" : sur le bouton ") + essai::decrire(m->Command1->geometry());
            // The message ends above the button, the button within the box.
            if (lignes.bottom() >= m->Command1->y())
                defauts << QStringLiteral("message %1 jusque sous le haut du bouton %2")
                               .arg(essai::decrire(lignes), essai::decrire(m->Command1->geometry()));
            if (!dedans.contains(m->Command1->geometry()))
                defauts << QStringLiteral("bouton %1 hors de la boîte").arg(essai::decrire(m->Command1->geometry()));
            // The click closes the modal window, which lets afficher_message return to the test.
            m->Command1->click();
        });
        // The label size is scaled by the same factor before being passed. A zero size stays zero,
        // which is the rows' "none".
        core::afficher_message(texte, core::ImageMessage(image), false, points * f);
        // The seam and the override are removed before the checks, because a failing QVERIFY
        // returns at once and would skip this reset.
        core::installer_dialogues(nullptr);
        plateforme::remplacer_taille_ecran_twips(QSize());
        QVERIFY(vue);
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("\n"))));
        // Design box of each picture. Doubling the shown size and comparing it with the scaled
        // design box requires each side to be at least half of its design size.
        const QSize conception = image == int(core::ImageMessage::danger) ? QSize(1000, 1000) : QSize(1050, 975);
        QVERIFY2(taille.width() * 2 >= core::px(conception.width(), f) && taille.height() * 2 >= core::px(conception.height(), f),
                 qPrintable(QStringLiteral("%1 x %2").arg(taille.width()).arg(taille.height())));
    }

    // Columns: text to type, keys to press in order, whether to try a system close, whether the
    // window ends up closed, and the answer read through reponse().
    void clavier_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<bool>("fermeture_systeme");
        QTest::addColumn<bool>("ferme");
        QTest::addColumn<QString>("attendu");
        const QStringList entree{"Entree"}, echap{"Echap"}, tab_entree{"Tab", "Entree"};
        QTest::newRow("aff_msg Entrée: OK") << "aff_msg" << "" << entree << false << true << "";
        QTest::newRow("aff_msg espace: OK") << "aff_msg" << "" << QStringList{"Espace"} << false << true << "";
        QTest::newRow("aff_msg Échap: rien") << "aff_msg" << "" << echap << false << false << "";
        QTest::newRow("aff_msg fermeture: rien") << "aff_msg" << "" << QStringList{} << true << false << "";
        QTest::newRow("aff_input Entrée: OUI") << "aff_input" << "" << entree << false << true << "1";
        QTest::newRow("aff_input espace: OUI") << "aff_input" << "" << QStringList{"Espace"} << false << true
                                               << "1";
        // Tab moves focus from OUI to NON, so Enter then presses NON and the answer is 0. Escape
        // and a close attempt leave the answer at 0 with the window still open.
        QTest::newRow("aff_input Tab Entrée: NON") << "aff_input" << "" << tab_entree << false << true << "0";
        QTest::newRow("aff_input Échap: rien") << "aff_input" << "" << echap << false << false << "0";
        QTest::newRow("aff_input fermeture: rien") << "aff_input" << "" << QStringList{} << true << false << "0";
        // With the focus in the entry, Enter does not close aff_saisie; only Tab to the button and
        // then Enter does, and blanks typed around the name come back unchanged.
        QTest::newRow("aff_saisie Entrée dans la boîte: reste")
            << "aff_saisie" << "Lea" << entree << false << false << "";
        QTest::newRow("aff_saisie blancs gardés") << "aff_saisie" << "  Lea " << tab_entree << false << true
                                                  << "  Lea ";
        QTest::newRow("aff_saisie vide") << "aff_saisie" << "" << tab_entree << false << true << "";
        QTest::newRow("aff_saisie Échap: rien") << "aff_saisie" << "Lea" << echap << false << false << "";
        QTest::newRow("motpasse Entrée") << "motpasse" << "ecole" << entree << false << true << "ecole";
        QTest::newRow("motpasse Tab Entrée") << "motpasse" << "ecole" << tab_entree << false << true << "ecole";
        QTest::newRow("motpasse vide") << "motpasse" << "" << entree << false << true << "";
        // Escape and a close attempt leave motpasse open, and its typed text is not given back, so
        // the expected answer is empty even though "ecole" was typed.
        QTest::newRow("motpasse Échap: rien, rien ne passe")
            << "motpasse" << "ecole" << echap << false << false << "";
        QTest::newRow("motpasse fermeture: rien, rien ne passe")
            << "motpasse" << "ecole" << QStringList{} << true << false << "";
    }

    // The dialog is shown without exec(), so each key is delivered right away and visibility and
    // the answer can be read afterwards without a timer.
    void clavier()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, tape);
        QFETCH(QStringList, touches);
        QFETCH(bool, fermeture_systeme);
        QFETCH(bool, ferme);
        QFETCH(QString, attendu);
        auto d = creer(fenetre);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        // A focus widget must exist after showing, since every key below goes to it.
        QVERIFY(d->focusWidget());
        if (!tape.isEmpty()) {
            // Rows that type text require the initial focus to be a line edit, which proves the
            // entry, not a button, has the focus at opening.
            QVERIFY(qobject_cast<QLineEdit *>(d->focusWidget()));
            QTest::keyClicks(d->focusWidget(), tape);
        }
        for (const QString &t : touches) {
            // Unknown names fall through to Space, so "Espace" needs no branch of its own.
            const Qt::Key k = t == QLatin1String("Entree") ? Qt::Key_Return
                              : t == QLatin1String("Echap") ? Qt::Key_Escape
                              : t == QLatin1String("Tab")   ? Qt::Key_Tab
                                                            : Qt::Key_Space;
            // Once a key has closed the dialog, focusWidget() may be null; the key then goes to
            // the dialog itself instead of a null pointer.
            QTest::keyClick(d->focusWidget() ? d->focusWidget() : d.get(), k);
        }
        if (fermeture_systeme)
            QVERIFY(!d->close());
        QCOMPARE(!d->isVisible(), ferme);
        QCOMPARE(reponse(d.get()), attendu);
        // motpasse must keep its entry in password echo mode whatever keys were pressed.
        if (auto *m = qobject_cast<motpasse *>(d.get()))
            QCOMPARE(m->saisie_mp->echoMode(), QLineEdit::Password);
    }

    // One row per dialog; each is opened modally over a frameless parent.
    void placement_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("aff_msg") << "aff_msg";
        QTest::newRow("aff_input") << "aff_input";
        QTest::newRow("aff_saisie") << "aff_saisie";
        QTest::newRow("motpasse") << "motpasse";
    }

    // Each window opens in the middle of the window that opens it, not where
    // a guessed title bar and border would put it.
    void placement()
    {
        QFETCH(QString, fenetre);
        // Factor 1 keeps each dialog at its design size, so only its placement varies.
        core::etat().facteur_echelle = 1.0;
        QWidget ouvrant;
        // A frameless opener has a frame geometry equal to its geometry. Its centre is then exact,
        // with no title bar or border to estimate.
        ouvrant.setWindowFlags(Qt::FramelessWindowHint);
        ouvrant.setGeometry(130, 90, 620, 480);
        ouvrant.show();
        ouvrant.activateWindow();
        // The opener must be the active window before the dialog is built, so the dialog is placed
        // over it and not over some other window.
        QVERIFY(QTest::qWaitForWindowActive(&ouvrant));
        QCOMPARE(QApplication::activeWindow(), &ouvrant);

        auto d = creer(fenetre);
        QRect place;
        quand_modal([&](QWidget *w) {
            // The frame geometry is read once the dialog is shown, then the accept button closes
            // it so exec() returns.
            place = w->frameGeometry();
            bouton(static_cast<QDialog *>(w))->click();
        });
        d->exec();
        // A valid rectangle proves the action ran; a default QRect is invalid.
        QVERIFY(place.isValid());
        // One pixel of slack allows for integer centres. QRect::center() of the opener is (130 +
        // 749) / 2 = 439, and a dialog of different parity can only land half a pixel away.
        QVERIFY2(qAbs(place.center().x() - ouvrant.frameGeometry().center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(place.center().x()).arg(ouvrant.frameGeometry().center().x())));
        QVERIFY2(qAbs(place.center().y() - ouvrant.frameGeometry().center().y()) <= 1,
                 qPrintable(QStringLiteral("%1 / %2").arg(place.center().y()).arg(ouvrant.frameGeometry().center().y())));
    }

    // Columns: which call to make, and the answer expected once the opener has been deleted under
    // the open dialog.
    void ouvrant_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("aff_msg") << "aff_msg" << "";
        // Neither OUI (1) nor NON (0): a question nobody answered.
        QTest::newRow("aff_input") << "aff_input" << QString::number(core::SANS_REPONSE);
        QTest::newRow("aff_saisie") << "aff_saisie" << "";
        QTest::newRow("motpasse") << "motpasse" << "";
        // The save question: the pupil's run is neither saved nor thrown
        // away, and the command that asked stops with it.
        QTest::newRow("question d'enregistrement") << "enregistrement" << "en attente";
    }

    // Through the seam each window is a child of the window whose command
    // opens it; should that window go while the dialog is open (closed by a
    // timer of its own), the dialog goes with it and the call answers as a
    // window left without an answer: nothing typed passes, a question gets no
    // answer, nothing crashes.
    void ouvrant()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, attendu);
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        core::etat().facteur_echelle = 1.0;
        // The opener is allocated on the heap because the action deletes it; a stack widget would
        // be destroyed a second time at scope exit.
        auto *ouvrant = new QWidget;
        ouvrant->setWindowFlags(Qt::FramelessWindowHint);
        ouvrant->setGeometry(100, 100, 500, 400);
        ouvrant->show();
        ouvrant->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ouvrant));

        bool enfant = false;
        // The action types into the entry dialogs before deleting the opener, so the empty answers
        // show the typed text was dropped, not merely never entered.
        quand_modal([&](QWidget *w) {
            enfant = w->parentWidget() == ouvrant;
            if (auto *s = qobject_cast<aff_saisie *>(w))
                QTest::keyClicks(s->Text1, QStringLiteral("Lea"));
            if (auto *m = qobject_cast<motpasse *>(w))
                QTest::keyClicks(m->saisie_mp, QStringLiteral("ecole"));
            delete ouvrant;
        });
        // "?" marks a branch that never assigned an answer; afficher_message returns nothing, so
        // its branch clears it instead.
        QString reponse = QStringLiteral("?");
        if (fenetre == QLatin1String("aff_msg")) {
            core::afficher_message(QStringLiteral("Bravo"));
            reponse.clear();
        } else if (fenetre == QLatin1String("aff_input")) {
            reponse = QString::number(core::demander_oui_non(QStringLiteral("Enregistrer ?")));
        } else if (fenetre == QLatin1String("aff_saisie")) {
            reponse = core::saisir_texte(QStringLiteral("Nom ?"));
        } else if (fenetre == QLatin1String("enregistrement")) {
            // Prepares a pupil with one pending result: a temporary program folder, a current
            // group file name and a current pupil. enregistrer_resultats then asks its save
            // question through the seam.
            QTemporaryDir dossier;
            core::Etat &e = core::etat();
            e.dossier_programme = dossier.path() + u'/';
            e.groupe_courant = QStringLiteral("cm1.qtx");
            e.eleve_courant = core::nom_stocke(QStringLiteral("Paul"));
            e.resultats_en_attente = 1;
            bool a_reprendre = false;
            const bool fait = core::enregistrer_resultats(&a_reprendre);
            // The three outcomes are told apart. "en attente" requires the resume flag set and the
            // pending count still 1, meaning the run was neither saved nor cleared.
            reponse = fait ? QStringLiteral("enregistré")
                      : a_reprendre && e.resultats_en_attente == 1 ? QStringLiteral("en attente")
                                                                    : QStringLiteral("abandonné");
        } else {
            reponse = core::demander_mot_de_passe();
        }
        QVERIFY(enfant);
        QCOMPARE(reponse, attendu);
        // No modal window may remain, so the dialog was closed together with its deleted parent.
        QVERIFY(!QApplication::activeModalWidget());
        core::installer_dialogues(nullptr);
    }

    // Columns: which dialog, the two-line text, and the label size in points as the caller passes
    // it at factor 1.5.
    void deux_lignes_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<double>("points"); // as the caller asks, factor 1.5; 0: the design size
        const core::Etat &e = core::etat();
        QTest::newRow("nom du groupe") << "aff_saisie"
                                       << e.txt_nom_du_groupe + "\n\r" + e.txt_8_caracteres_maximum << 8 * 1.5;
        QTest::newRow("enregistrer les résultats")
            << "aff_input" << QStringLiteral("Lea:\n\r") + e.txt_veux_tu_enregistrer_tes_resultats << 0.0;
        QTest::newRow("supprimer un groupe") << "aff_input" << e.txt_supprimer + "\n\rcm1.qtx?" << 0.0;
        QTest::newRow("supprimer un élève, plus petit")
            << "aff_input" << e.txt_voulez_vous_vraiment_supprimer + "\n\rLea                 ?" << 12 * 1.5;
        QTest::newRow("lignes d'un fichier")
            << "aff_input" << QStringLiteral("Le fichier\r\nlistea.itr\r\nest vide.") << 0.0;
    }

    // A question or a prompt on two lines, however the caller breaks them:
    // every line of the left-aligned label starts at the same place, with no
    // blank drawn at the start of the second one.
    void deux_lignes()
    {
        QFETCH(QString, fenetre);
        QFETCH(QString, texte);
        QFETCH(double, points);
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        core::etat().facteur_echelle = 1.5;
        QList<int> debuts; // the leftmost ink of each drawn line
        quand_modal([&](QWidget *w) {
            auto *d = static_cast<QDialog *>(w);
            QLabel *l = libelle(d);
            // Only the label's area is grabbed: its top-left corner mapped into dialog
            // coordinates, at the label's size.
            const QImage image = d->grab(QRect(l->mapTo(d, QPoint(0, 0)), l->size())).toImage();
            int gauche = -1;
            // The loop runs one row past the image, so a line whose ink reaches the last row is
            // still closed and recorded.
            for (int y = 0; y <= image.height(); ++y) {
                int x = 0;
                // For each row, x moves right over light pixels (grey above 100) and stops at the
                // first dark pixel. Reaching the width means the row has no ink.
                while (y < image.height() && x < image.width() && qGray(image.pixel(x, y)) > 100)
                    ++x;
                const bool encre = y < image.height() && x < image.width();
                // Consecutive inked rows form one drawn line, and the smallest x among them is its
                // start. For example, rows starting at x = 3, 2 and 4 record 2 at the first blank
                // row below.
                if (encre)
                    gauche = gauche < 0 ? x : qMin(gauche, x);
                else if (gauche >= 0) {
                    debuts << gauche;
                    gauche = -1;
                }
            }
            // Clicking the accept button closes the dialog so the core call returns before the
            // checks below run.
            bouton(d)->click();
        });
        if (fenetre == QLatin1String("aff_saisie"))
            core::saisir_texte(texte, points);
        else
            core::demander_oui_non(texte, false, points);
        core::installer_dialogues(nullptr);
        // Fewer than two recorded lines would mean the break was lost or drawn as one line, and
        // there would be nothing to compare.
        QVERIFY2(debuts.size() >= 2, qPrintable(QStringLiteral("lignes dessinées : %1").arg(debuts.size())));
        for (int x : debuts)
            QVERIFY2(qAbs(x - debuts.first()) <= 3, qPrintable(QStringLiteral("lignes à %1").arg(
                         [&] { QStringList l; for (int v : debuts) l << QString::number(v); return l.join(u' '); }())));
    }

    // Columns: button set as an int, keys to press, expected reponse(), and whether the question
    // suggests Oui.
    void boite_clavier_data()
    {
        using B = plateforme::BoiteMessage::Boutons;
        QTest::addColumn<int>("boutons");
        QTest::addColumn<QStringList>("touches");
        QTest::addColumn<int>("attendu");
        QTest::addColumn<bool>("oui_par_defaut"); // the question of the authoring utility that suggests Oui
        QTest::newRow("OK, Entrée") << int(B::ok) << QStringList{"Entree"} << 1 << false;
        QTest::newRow("OK, espace") << int(B::ok) << QStringList{"Espace"} << 1 << false;
        QTest::newRow("OK, Échap") << int(B::ok) << QStringList{"Echap"} << 1 << false;
        QTest::newRow("question, Entrée: Non") << int(B::oui_non) << QStringList{"Entree"} << 0 << false;
        QTest::newRow("question, Échap: Non") << int(B::oui_non) << QStringList{"Echap"} << 0 << false;
        // Tab moves focus from the default Non to Oui, so Enter or Space then answers 1. With Oui
        // suggested, the same Tab leads to Non.
        QTest::newRow("question, Tab Entrée: Oui") << int(B::oui_non) << QStringList{"Tab", "Entree"} << 1 << false;
        QTest::newRow("question, Tab espace: Oui") << int(B::oui_non) << QStringList{"Tab", "Espace"} << 1 << false;
        QTest::newRow("OK Annuler, Entrée: OK") << int(B::ok_annuler) << QStringList{"Entree"} << 1 << false;
        QTest::newRow("OK Annuler, Échap: Annuler") << int(B::ok_annuler) << QStringList{"Echap"} << 0 << false;
        QTest::newRow("OK Annuler, Tab Entrée: Annuler") << int(B::ok_annuler) << QStringList{"Tab", "Entree"} << 0 << false;
        QTest::newRow("question Oui par défaut, Entrée: Oui") << int(B::oui_non) << QStringList{"Entree"} << 1 << true;
        QTest::newRow("question Oui par défaut, Échap: Non") << int(B::oui_non) << QStringList{"Echap"} << 0 << true;
        QTest::newRow("question Oui par défaut, Tab Entrée: Non")
            << int(B::oui_non) << QStringList{"Tab", "Entree"} << 0 << true;
    }

    // The plain boxes answer the keys as the system's boxes do: Enter the
    // default button (OK, or Non unless the question suggests Oui), Escape
    // the safe answer, Tab and space the other button.
    void boite_clavier()
    {
        QFETCH(int, boutons);
        QFETCH(QStringList, touches);
        QFETCH(int, attendu);
        QFETCH(bool, oui_par_defaut);
        plateforme::BoiteMessage b(QStringLiteral("Morvane"), QStringLiteral("Supprimer ?"), false,
                                   static_cast<plateforme::BoiteMessage::Boutons>(boutons));
        // oui_par_defaut() is called before exec(), since the keys are sent as soon as the box
        // shows.
        if (oui_par_defaut)
            b.oui_par_defaut();
        bool ferme = false;
        quand_modal([&](QWidget *w) {
            for (const QString &t : touches) {
                const Qt::Key k = t == QLatin1String("Entree") ? Qt::Key_Return
                                  : t == QLatin1String("Echap") ? Qt::Key_Escape
                                  : t == QLatin1String("Tab")   ? Qt::Key_Tab
                                                                : Qt::Key_Space;
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, k);
            }
            // If the keys left the box open, reject() ends exec() so the row fails on the "ferme"
            // check instead of blocking the test.
            ferme = !w->isVisible();
            if (!ferme)
                static_cast<QDialog *>(w)->reject();
        });
        b.exec();
        QVERIFY(ferme);
        // The rows use 1 for OK or Oui and 0 for Non or Annuler.
        QCOMPARE(b.reponse(), attendu);
    }

    // A long text wraps within a third of the screen or so, whole, as it
    // was given (a file name with "<" shows as typed).
    void boite_texte_long()
    {
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        // The repeated sentence contains "<liste>", so the shown text equals the input only if the
        // label does not read it as markup.
        const QString texte = QStringLiteral("Le fichier <liste>.txt ne peut pas être lu. ").repeated(12);
        QSize taille;
        QString vu;
        bool coupe = false;
        quand_modal([&](QWidget *w) {
            auto *b = qobject_cast<plateforme::BoiteMessage *>(w);
            taille = w->size();
            vu = b->texte->text();
            // Wrapping counts only if word wrap is on and the label is at least as tall as its
            // wrapped text needs at its current width, so no line is cut off.
            coupe = b->texte->wordWrap() && b->texte->height() >= b->texte->heightForWidth(b->texte->width());
            b->ok->click();
        });
        core::boite_message(texte);
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(vu, texte);
        QVERIFY(coupe);
        // The width is bounded by a third of the available screen plus 120 pixels; on a
        // 1920-pixel-wide screen that is 640 + 120 = 760.
        QVERIFY2(taille.width() <= ecran.width() / 3 + 120, qPrintable(QString::number(taille.width())));
        QVERIFY(taille.height() < ecran.height());
        core::installer_dialogues(nullptr);
    }

    // The two dialogs with a long message, each with its design size for core::px.
    void message_long_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QSize>("base");
        QTest::newRow("aff_msg") << "aff_msg" << QSize(3420, 1665);
        QTest::newRow("aff_input") << "aff_input" << QSize(4800, 2520);
    }

    // A long message wraps inside the label's box, and the answer still
    // comes back: the question's window keeps its size, its label growing
    // downwards into the room above the buttons; the message's window grows
    // downwards to hold the message above its button.
    void message_long()
    {
        QFETCH(QString, fenetre);
        QFETCH(QSize, base);
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        const double f = 1.51779;
        core::etat().facteur_echelle = f;
        const QString texte = QStringLiteral("Le fichier du groupe est utilisé sur un autre poste. ").repeated(8);
        QSize taille, libelle_taille, libelle_design;
        int libelle_bas = 0, haut_bouton = 0;
        bool retour = false;
        quand_modal([&](QWidget *w) {
            auto *d = static_cast<QDialog *>(w);
            taille = d->size();
            libelle_taille = libelle(d)->size();
            libelle_bas = libelle(d)->geometry().bottom();
            haut_bouton = bouton(d)->y();
            // dynamic_cast checks that the label is an EtiquetteCoupee. Its lines() reports the
            // wrapped lines, and more than one is required.
            auto *coupee = dynamic_cast<plateforme::EtiquetteCoupee *>(libelle(d));
            retour = coupee && coupee->lignes().size() > 1 && libelle(d)->text() == texte;
            bouton(d)->click();
        });
        // A directly built dialog at the same factor gives the label's design size, which is the
        // baseline for the width and height checks below.
        auto d = creer(fenetre);
        libelle_design = libelle(d.get())->size();
        if (fenetre == QLatin1String("aff_input"))
            QCOMPARE(core::demander_oui_non(texte), int16_t(1));
        else
            core::afficher_message(texte, core::ImageMessage::danger);
        QVERIFY(retour);
        // Both windows keep their scaled design width; only heights may change.
        QCOMPARE(taille.width(), core::px(base.width(), f));
        QCOMPARE(libelle_taille.width(), libelle_design.width());
        if (fenetre == QLatin1String("aff_msg")) {
            // Only aff_msg grows taller. aff_input keeps its height, its label grows downwards,
            // and the label's bottom must stay above the top of the button.
            QVERIFY(taille.height() > core::px(base.height(), f));
        } else {
            QCOMPARE(taille.height(), core::px(base.height(), f));
            QVERIFY(libelle_taille.height() > libelle_design.height());
            QVERIFY2(libelle_bas < haut_bouton, qPrintable(QStringLiteral("%1 / %2").arg(libelle_bas).arg(haut_bouton)));
        }
        core::installer_dialogues(nullptr);
    }

    // Rows come from the ponctuation helpers: one per robot dialog label, plus one row for the
    // plain box.
    void ponctuation_avec_son_mot_data()
    {
        QTest::addColumn<QString>("fenetre");
        ponctuation::colonnes(); // "fin": the end of the message, with its mark
        ponctuation::ajouter_lignes({ponctuation::libelle(QStringLiteral("aff_msg")),
                                     ponctuation::libelle(QStringLiteral("aff_input")),
                                     ponctuation::libelle(QStringLiteral("aff_saisie"))});
        // The plain box opens on the screen it is given, whatever size the
        // program takes the screen for.
        ponctuation::ajouter_lignes({{QStringLiteral("boîte"), [](QTestData &d) { d << QStringLiteral("boite"); }}},
                                    {QSize()});
    }

    // A message keeps its French punctuation with its word: where its line
    // would break at the blank before ? ! : ; » or after «, the mark goes to
    // the next line with its word, in the robot's windows on every screen
    // and in the plain box. Nothing of the text is lost, and the answer
    // still comes back.
    void ponctuation_avec_son_mot()
    {
        QFETCH(QString, fenetre);
        // Each row carries a message ending and the punctuation mark to test.
        const ponctuation::Ligne cas = ponctuation::ligne();
        const QString &fin = cas.fin;
        const QChar marque = cas.marque;
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        // Plain words that the helper can add to the text until a line reaches the label's limit.
        const QStringList mots =
            QStringLiteral("a été changé sur un autre poste pendant que tu écrivais dans le fichier du groupe et tes "
                           "résultats ne sont pas encore enregistrés alors attends un peu puis recommence ou demande "
                           "à ton enseignant de regarder les droits du dossier partagé avant de reprendre "
                           "l'exercice avec tes camarades de la classe")
                .split(u' ');
        // A file's long name on a line of its own sets the plain box's width.
        const QString nom = QStringLiteral("groupes/cp/histoire_du_petit_chaperon_rouge_racontee_aux_eleves_de_la_"
                                           "classe_de_cp.txt");
        QString debut = QStringLiteral("Le fichier");
        QLabel *modele = nullptr;
        std::unique_ptr<QDialog> d;
        // For the box, the long file name comes first on its own line and sets the width. The
        // message then starts on the next line, after "Le fichier".
        if (fenetre == QLatin1String("boite")) {
            d = std::make_unique<plateforme::BoiteMessage>(QStringLiteral("Morvane"), nom, false,
                                                           plateforme::BoiteMessage::Boutons::ok);
            // The model label of a dialog that is never shown supplies the font and text width
            // used to measure where lines break.
            modele = static_cast<plateforme::BoiteMessage *>(d.get())->texte;
            debut = nom + u'\n' + debut;
        } else {
            d = creer(fenetre);
            modele = libelle(d.get());
        }
        // The helper builds the text from the start, the words, the ending and the mark, measured
        // against the model label. An empty result means no such text could be built, and the row
        // fails at once.
        const QString texte = ponctuation::texte_a_la_limite(debut, mots, fin, marque, modele->font(),
                                                             ponctuation::largeur_texte(modele), modele);
        QVERIFY(!texte.isEmpty());
        // The shown label is later checked against this width, so the measurement made on the
        // model also holds for the window on screen.
        const int largeur = modele->width();

        // The text stays as it is if the modal window never appears, so the final check fails with
        // a readable reason.
        QString constat = QStringLiteral("pas de fenêtre");
        quand_modal([&](QWidget *w) {
            auto *m = static_cast<QDialog *>(w);
            QLabel *l = nullptr;
            QPushButton *b = nullptr;
            if (auto *boite = qobject_cast<plateforme::BoiteMessage *>(m)) {
                l = boite->texte;
                b = boite->ok;
            } else {
                l = libelle(m);
                b = bouton(m);
                // aff_saisie needs text in its entry for the answer checked below, so "Lea" is
                // typed before clicking.
                if (auto *s = qobject_cast<aff_saisie *>(m))
                    QTest::keyClicks(s->Text1, QStringLiteral("Lea"));
            }
            QCOMPARE(l->width(), largeur);
            constat = ponctuation::constat(l, texte, marque);
            b->click();
        });
        if (fenetre == QLatin1String("aff_msg"))
            core::afficher_message(texte);
        else if (fenetre == QLatin1String("aff_input"))
            QCOMPARE(core::demander_oui_non(texte), int16_t(1));
        else if (fenetre == QLatin1String("aff_saisie"))
            QCOMPARE(core::saisir_texte(texte), QStringLiteral("Lea"));
        else {
            // The box row shows a new box built with the measured text; the first box only served
            // as the model for measuring.
            plateforme::BoiteMessage b(QStringLiteral("Morvane"), texte, false, plateforme::BoiteMessage::Boutons::ok);
            b.exec();
            QCOMPARE(b.reponse(), 1);
        }
        QVERIFY2(constat.isEmpty(), qPrintable(constat));
    }

    // The expected size shows the rule: a caller's size is used as given, and zero means the
    // design size times 1.5. For example, aff_input gives 18.0 when asked for 18, and 15.75 × 1.5
    // = 23.625 when asked for nothing.
    void taille_du_libelle_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<double>("points");  // asked by the caller; 0: none
        QTest::addColumn<double>("attendu"); // font size of Label1, factor 1.5
        QTest::newRow("aff_saisie, invite longue à 8") << "aff_saisie" << 8 * 1.5 << 12.0;
        QTest::newRow("aff_saisie, taille de conception") << "aff_saisie" << 0.0 << 12 * 1.5;
        QTest::newRow("aff_input à 12") << "aff_input" << 12 * 1.5 << 18.0;
        QTest::newRow("aff_input, taille de conception") << "aff_input" << 0.0 << 15.75 * 1.5;
        QTest::newRow("aff_msg à 10") << "aff_msg" << 10 * 1.5 << 15.0;
        QTest::newRow("aff_msg, taille de conception") << "aff_msg" << 0.0 << 11.25 * 1.5;
    }

    // Long prompts and questions are shown smaller: the caller's size reaches
    // the label, and the answer still comes back.
    void taille_du_libelle()
    {
        QFETCH(QString, fenetre);
        QFETCH(double, points);
        QFETCH(double, attendu);
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        core::etat().facteur_echelle = 1.5;
        // -1 can never be a font size, so it shows whether the action ran.
        double vu = -1;
        quand_modal([&](QWidget *w) {
            auto *d = static_cast<QDialog *>(w);
            vu = libelle(d)->font().pointSizeF();
            if (auto *s = qobject_cast<aff_saisie *>(d))
                QTest::keyClicks(s->Text1, QStringLiteral("Lea"));
            bouton(d)->click();
        });
        // The same two-line prompt is used for all three dialogs; only the requested size changes
        // per row.
        const QString invite = QStringLiteral("nom du groupe\n\r8 caractères maximum");
        if (fenetre == QLatin1String("aff_saisie"))
            QCOMPARE(core::saisir_texte(invite, points), QStringLiteral("Lea"));
        else if (fenetre == QLatin1String("aff_input"))
            QCOMPARE(core::demander_oui_non(invite, false, points), int16_t(1));
        else
            core::afficher_message(invite, core::ImageMessage::aucune, false, points);
        QCOMPARE(vu, attendu);
        core::installer_dialogues(nullptr);
    }

    // Through the seam: the idioms show the windows and read their answers.
    void par_le_passage()
    {
        dialogues_prof::DialoguesFenetres fenetres;
        core::installer_dialogues(&fenetres);
        core::Etat &e = core::etat();

        QString vu;
        quand_modal([&](QWidget *w) {
            auto *m = qobject_cast<motpasse *>(w);
            QVERIFY(m);
            vu = m->windowTitle() + u'|' + m->Label1->text();
            QTest::keyClicks(m->saisie_mp, QStringLiteral("abc"));
            QTest::keyClick(m->saisie_mp, Qt::Key_Return);
        });
        // An old typed password is set first, so the result must be the new "abc" typed into the
        // window, not what was stored.
        e.mot_de_passe_saisi = QStringLiteral("ancien");
        QCOMPARE(core::demander_mot_de_passe(e.txt_code_eleve), QStringLiteral("abc"));
        QCOMPARE(vu, QStringLiteral("Code élève: |Mot de passe ?"));

        // The teacher code is set from "abc", but the check below types nothing, so the typed
        // value cannot match it.
        e.code_professeur = core::coder_mot_de_passe(QStringLiteral("abc"));
        QStringList images;
        auto lire_message = [&](QWidget *w) {
            auto *m = qobject_cast<aff_msg *>(w);
            QVERIFY(m);
            images << QString::number(!m->danger->isHidden()) + QString::number(!m->robot_smile->isHidden())
                          + m->Label1->text();
            m->Command1->click();
        };
        // The outer action arms a second watch for the refusal message before pressing Return.
        // That message opens only after the password window has closed.
        quand_modal([&](QWidget *w) {
            quand_modal(lire_message);
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        });
        QVERIFY(core::verifier_professeur() == false); // nothing typed: code 0
        // The refusal came with the warning picture.
        QCOMPARE(images, QStringList{QStringLiteral("10") + e.txt_mot_de_passe_incorrect});

        quand_modal(lire_message);
        core::afficher_message(QStringLiteral("Bravo"));
        QCOMPARE(images.last(), QStringLiteral("00Bravo"));

        QString couleurs;
        quand_modal([&](QWidget *w) {
            auto *q = qobject_cast<aff_input *>(w);
            couleurs = couleur_a(q->bouton_oui, QPoint(4, 4)).name() + couleur_a(q->bouton_non, QPoint(4, 4)).name();
            q->bouton_non->click();
        });
        // The stored answer is 1 before the call, yet clicking NON must make the call return 0.
        // The button colours are read from inside the window.
        e.reponse_oui_non = 1;
        QCOMPARE(core::demander_oui_non(QStringLiteral("Enregistrer ?"), true), int16_t(0));
        QCOMPARE(couleurs, QStringLiteral("#00ff00#ff0000"));

        // Two blanks are typed and come back unchanged; the entry's text is not trimmed.
        quand_modal([](QWidget *w) {
            auto *s = qobject_cast<aff_saisie *>(w);
            QTest::keyClicks(s->Text1, QStringLiteral("  "));
            s->Command1->click();
        });
        QCOMPARE(core::saisir_texte(QStringLiteral("Nom ?")), QStringLiteral("  "));

        // The plain boxes carry the program's title; No is the default answer.
        QString titre;
        // Return on the question with nothing else pressed chooses Non, so boite_question returns
        // false.
        quand_modal([&](QWidget *w) {
            titre = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY(!core::boite_question(QStringLiteral("Supprimer ?")));
        QCOMPARE(titre, QStringLiteral("Morvane"));
        titre.clear();
        quand_modal([&](QWidget *w) {
            titre = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Return);
        });
        core::boite_message(QStringLiteral("Fichier introuvable"));
        QCOMPARE(titre, QStringLiteral("Morvane"));

        // The warning box: exclamation icon, no title.
        titre = QStringLiteral("?");
        bool icone = false;
        quand_modal([&](QWidget *w) {
            titre = w->windowTitle();
            if (auto *b = qobject_cast<plateforme::BoiteMessage *>(w))
                icone = b->icone && !b->icone->pixmap().isNull();
            QTest::keyClick(w, Qt::Key_Return);
        });
        // The alert has an empty title and an icon with a loaded pixmap, unlike the message and
        // question boxes above.
        core::boite_alerte(QStringLiteral("Pas de fichier externe disponible!"));
        QCOMPARE(titre, QString());
        QVERIFY(icone);
        core::installer_dialogues(nullptr);
    }
};

// QTEST_MAIN creates the QApplication that the dialogs, grabs and timers need, then runs every
// test slot in turn.
QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
