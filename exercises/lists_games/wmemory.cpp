/*
 * Shows the two memory games, words and pictures, over one JeuMemory. fenetre_memory lays out the
 * cards (VueCarte) and the bottom strip, and forwards presses, releases and both timers to the
 * game. After each call it redraws everything from the game in synchroniser. The game calls back
 * through pause, repeindre and montrer_fin. Wmemory and mem_ico differ in how they deal cards and
 * fill a card's face: words from the current text or its .fsh list, or built-in pictures replaced
 * by .jpg files. Each constructor calls charger with its own card origin.
 */
#include "wmemory.h"

#include "core/echelle.h"
#include "core/etat.h"
#include "core/texte.h"
#include "exercises/cadre/dessin.h"
#include "exercises/cadre/decoupage.h"
#include "exercises/cadre/liste_flash.h"
#include "exercises/cadre/pause.h"
#include "exercises/lists_games/fin_partie.h"
#include "platform/bouton_plat.h"
#include "platform/curseur.h"
#include "platform/dossiers.h"
#include "platform/fichiers_texte.h"
#include "teacher_dialogs/robot.h"

#include <QDir>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace jeux {

namespace {

const QColor dos_carte(255, 255, 128);
const QColor jaune(255, 255, 0);
const QColor gris(192, 192, 192);

QLabel *etiquette(QWidget *parent, Qt::Alignment a = Qt::AlignCenter)
{
    auto *l = new QLabel(parent);
    l->setAlignment(a);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// ---- a card ----

void VueCarte::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The half-pixel inset keeps the one-pixel border inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Qt::black, 1));
    // A face-up word card (blanche) is white; a picture card and every face-down card show the
    // pale yellow back colour.
    p.setBrush(face_visible && blanche ? QColor(Qt::white) : dos_carte);
    p.drawRect(r);
    if (!face_visible)
        return;
    // A card with an image draws it scaled into cadre_face; otherwise it draws its word on one
    // line in the bold font charger gave it.
    if (!image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(cadre_face, image, QRectF(image.rect()));
    } else {
        p.setFont(police);
        p.drawText(cadre_face, Qt::AlignCenter | Qt::TextSingleLine, mot);
    }
}

// Press and release are separate signals carrying the card's index, and each goes to the game.
void VueCarte::mousePressEvent(QMouseEvent *) { emit appui(m_indice); }

void VueCarte::mouseReleaseEvent(QMouseEvent *) { emit relache(m_indice); }

// ---- the common window ----

fenetre_memory::fenetre_memory(JeuMemory::Genre genre, int numero, double bande, QWidget *parent)
    : cadre::FenetreExercice(numero, bande, parent)
{
    const core::Etat &e = core::etat();
    // mode_memory 1 makes a solo game and any other value a game against Robby; niveau_memory is
    // passed on as the game's level.
    m_jeu = std::make_unique<JeuMemory>(genre, e.mode_memory == 1 ? 1 : 2, e.niveau_memory);
    table = new QWidget(this);
    remplir_milieu(table);
    for (int i = 0; i < JeuMemory::NOMBRE_CARTES; ++i) {
        auto *c = new VueCarte(i, table);
        connect(c, &VueCarte::appui, this, &fenetre_memory::appuyer);
        connect(c, &VueCarte::relache, this, &fenetre_memory::relacher);
        Etiquette1 << c;
    }
    Etiquette3 = etiquette(Picture1);
    Dessin1 = etiquette(Picture1);
    Dessin1->setScaledContents(true);
    scordi = etiquette(Picture1);
    niveau_jeu = etiquette(Picture1, Qt::AlignLeft | Qt::AlignVCenter);
    Etiquette5 = etiquette(Picture1);
    Dessin2 = etiquette(Picture1);
    Dessin2->setScaledContents(true);
    scorjoueur = etiquette(Picture1);
    lbl_ncoup = etiquette(Picture1, Qt::AlignRight | Qt::AlignVCenter);
    affncoup = etiquette(Picture1);
    Fin = new QPushButton(e.txt_fin, Picture1);
    connect(Fin, &QPushButton::clicked, this, &fenetre_memory::terminer_partie);
    Minuterie1 = minuterie(2000, [this] { tic_minuterie1(); });
    Minuterie2 = minuterie(500, [this] { tic_minuterie2(); });

    // A game pause first redraws the table, so the cards in play stay visible while the pause
    // blocks.
    m_jeu->pause = [this](double s) {
        synchroniser();
        cadre::pause_bloquante(this, s);
    };
    m_jeu->repeindre = [this] { synchroniser(); };
    m_jeu->montrer_fin = [this](JeuMemory::Fin f) {
        synchroniser();
        // Fin::joueur_g and Fin::ordi_gagne map to their own end screens; any other end shows the
        // draw.
        const GenreFin g = f == JeuMemory::Fin::joueur_g
                               ? GenreFin::joueur_g
                               : (f == JeuMemory::Fin::ordi_gagne ? GenreFin::ordi_gagne : GenreFin::match_nul);
        avec_dialogue([&] { montrer_fin_partie(g, this); });
    };
}

void fenetre_memory::charger(double x0, double y0)
{
    core::Etat &e = core::etat();
    const double f = facteur();
    core::MiseEnEchelle echelle;
    // Card i sits in column i / 4 and row i % 4: card 5 is in column 1, row 1, at x0 + 1560, y0 +
    // 1440.
    for (int i = 0; i < JeuMemory::NOMBRE_CARTES; ++i)
        echelle.ajouter(Etiquette1[i], x0 + (i / 4) * 1560, y0 + (i % 4) * 1440, 1395, 1215, 9);
    echelle.ajouter(Etiquette3, 240, 80, 600, 600, 0);
    echelle.ajouter(Dessin1, 278, 132, 525, 495, 0);
    echelle.ajouter(scordi, 960, 120, 600, 450, 18);
    echelle.ajouter(niveau_jeu, 1680, 200, 1500, 330, 9.75);
    echelle.ajouter(Etiquette5, 3360, 80, 600, 600, 0);
    echelle.ajouter(Dessin2, 3510, 200, 300, 360, 0);
    echelle.ajouter(scorjoueur, 4080, 120, 600, 450, 18);
    echelle.ajouter(lbl_ncoup, 4800, 200, 1800, 330, 9.75);
    echelle.ajouter(affncoup, 6720, 120, 720, 450, 18);
    echelle.ajouter(Fin, 8160, 160, 1100, 420, 9.75);
    echelle.appliquer(this, 9510, 7590, f, core::TraitementPolice::police_interface);
    cadre::mettre_en_gras({scordi, scorjoueur, affncoup});
    for (VueCarte *c : std::as_const(Etiquette1)) {
        QFont p = c->font();
        p.setBold(true);
        // Each card keeps the bold form of its scaled font, which paintEvent uses for words.
        c->police = p;
    }

    colorer(QColor(168, 224, 27));
    plateforme::colorer_bouton(Fin, QColor(125, 202, 26));
    lbl_ncoup->setText(e.txt_nombre_de_coups);
    niveau_jeu->setStyleSheet(QStringLiteral("color: red;"));
    Dessin1->setPixmap(dessin_robot(true, false, f));
    Dessin2->setPixmap(QPixmap(QStringLiteral(":/memory_quiz/enfant.png")));
    // In solo play, Robby's marker, picture, score and level are hidden and the move counter is
    // shown instead.
    const bool seul = m_jeu->mode() == 1;
    scordi->setVisible(!seul);
    Etiquette3->setVisible(!seul);
    Dessin1->setVisible(!seul);
    niveau_jeu->setVisible(!seul);
    niveau_jeu->setText(m_jeu->niveau() == 1 ? e.txt_debutant : e.txt_confirme);
    lbl_ncoup->setVisible(seul);
    affncoup->setVisible(seul);
    scordi->setText(QStringLiteral("0"));
    scorjoueur->setText(QStringLiteral("0"));
    affncoup->setText(QStringLiteral("0"));
    // reponses_justes is reset before dealing, so the run's mark starts from zero.
    e.reponses_justes = 0;

    distribuer();
    synchroniser();
    plateforme::curseur_attente(false);
}

void fenetre_memory::synchroniser()
{
    const JeuMemory &j = *m_jeu;
    for (int i = 0; i < JeuMemory::NOMBRE_CARTES; ++i) {
        VueCarte *v = Etiquette1[i];
        const CarteMemory &c = j.carte(i);
        // A card taken off the table is hidden; its view is still updated from the game.
        v->setVisible(c.sur_table);
        v->face_visible = c.face_visible;
        dessiner_face(v, c);
        v->update();
    }
    cadre::peindre(Etiquette3, j.marqueur_robby_jaune() ? jaune : gris);
    cadre::peindre(Etiquette5, j.marqueur_eleve_jaune() ? jaune : gris);
    scordi->setText(QString::number(j.paires_robby()));
    scorjoueur->setText(QString::number(j.paires_eleve()));
    affncoup->setText(QString::number(qint64(j.nombre_coups())));
    plateforme::curseur_attente(j.sablier());

    // The game's timers: running as it says, restarted each time it starts one.
    auto suivre = [](QTimer *t, bool active, int demarrages, int &vus, int intervalle) {
        // Setting the interval of a running timer would start its count again.
        if (intervalle > 0 && t->interval() != intervalle)
            t->setInterval(intervalle);
        // demarrages counts the game's starts of a timer. If it changed since the last call, a
        // running timer is started again to count a full interval. For example, with vus 3,
        // demarrages 4 and the timer active, start() restarts it and vus becomes 4.
        if (!active)
            t->stop();
        else if (!t->isActive() || demarrages != vus)
            t->start();
        vus = demarrages;
    };
    suivre(Minuterie1, j.minuterie1_active(), j.demarrages_minuterie1(), m_demarrages1, j.intervalle_minuterie1());
    // Minuterie2 keeps the 500 ms set at construction, since an interval of 0 skips the interval
    // check.
    suivre(Minuterie2, j.minuterie2_active(), j.demarrages_minuterie2(), m_demarrages2, 0);
}

void fenetre_memory::appuyer(int i)
{
    // Presses and releases are ignored while the end of the run is handled or a dialog is open.
    if (fin_en_cours() || dialogue_ouvert())
        return;
    m_jeu->appuyer(i);
    synchroniser();
    // repaint, unlike the update in synchroniser, draws the pressed card immediately.
    Etiquette1[i]->repaint();
}

void fenetre_memory::relacher(int i)
{
    if (fin_en_cours() || dialogue_ouvert())
        return;
    m_jeu->relacher(i);
    synchroniser();
}

void fenetre_memory::tic_minuterie1()
{
    m_jeu->tic_minuterie1();
    synchroniser();
}

void fenetre_memory::tic_minuterie2()
{
    m_jeu->tic_minuterie2();
    synchroniser();
}

// The game is told whenever a dialog opens or closes.
void fenetre_memory::dialogue_change(bool ouvert) { m_jeu->dialogue(ouvert); }

void fenetre_memory::terminer_partie()
{
    core::Etat &e = core::etat();
    const bool images = m_jeu->genre() == JeuMemory::Genre::images;
    cadre::RegleFin regle;
    regle.compte = [this] { return m_jeu->enregistrable(); };
    regle.replier = [this, &e] {
        plateforme::curseur_attente(false);
        if (!m_jeu->enregistrable())
            return;
        // Only a recordable run writes its note into reponses_justes, as int16_t, before the game
        // folds it with replier.
        e.reponses_justes = int16_t(m_jeu->note());
        m_jeu->replier();
    };
    // The picture game switches the tutor timer on after a recorded run; the
    // word game leaves it as it was.
    regle.minuterie = [this, images] { return images && m_jeu->enregistrable(); };
    terminer(regle);
}

// ---- Wmemory ----

Wmemory::Wmemory(QWidget *parent) : fenetre_memory(JeuMemory::Genre::mots, 12, 760, parent)
{
    charger(450, 420);
}

void Wmemory::distribuer()
{
    core::Etat &e = core::etat();
    // The splitter works on the text as the main window shows it.
    e.texte_courant = cadre::texte_affiche();
    const QStringList mots = cadre::lister_mots(e.texte_courant, cadre::VarianteMots::memory);
    // The words of the text are dealt first; a non-empty .fsh list for the text deals again over
    // them, and m_liste_perso records which one was used.
    m_jeu->distribuer_mots(mots, e.mots_differents);
    m_liste_perso = false;
    const QStringList perso = memo_perso();
    if (!perso.isEmpty()) {
        m_liste_perso = true;
        m_jeu->distribuer_mots(perso, e.mots_differents);
    }
}

QStringList Wmemory::memo_perso()
{
    const QString chemin = cadre::chemin_liste_du_texte(QStringLiteral(".fsh"));
    QByteArray octets;
    // No path, or a file that cannot be read, gives an empty list, so the text's words stay dealt.
    if (chemin.isEmpty() || !plateforme::lire_fichier(chemin, octets))
        return {};
    QStringList perso;
    for (const QString &m : cadre::mots_liste_flash(octets))
        perso << QStringLiteral(" ") + core::en_majuscules(m) + QStringLiteral(" ");
    return perso;
}

void Wmemory::dessiner_face(VueCarte *carte, const CarteMemory &c)
{
    const double f = facteur();
    carte->blanche = true;
    carte->mot = c.face;
    // The word area of a face, in design units scaled by the window factor.
    carte->cadre_face = QRectF(core::px(60, f), core::px(480, f), core::px(1275, f), core::px(375, f));
}

// ---- mem_ico ----

QPixmap image_integree(int slot)
{
    // The slot number is padded to two digits: slot 7 reads ":/memory_quiz/objets/07.png".
    return QPixmap(QStringLiteral(":/memory_quiz/objets/%1.png").arg(slot, 2, 10, QLatin1Char('0')));
}

QVector<QPixmap> charger_images_memory(const QString &dossier_programme)
{
    QVector<QPixmap> images;
    for (int s = 0; s < JeuMemory::NOMBRE_IMAGES; ++s)
        images << image_integree(s);
    // The ico_memo folder is found without regard to case. Its .jpg files, in case-insensitive
    // name order, replace the built-in pictures slot by slot from 0.
    const QString dossier = plateforme::chemin_sans_casse(dossier_programme, QStringLiteral("ico_memo"));
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    int s = 0;
    for (const QFileInfo &fi : fichiers) {
        if (fi.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) != 0)
            continue;
        // Files beyond NOMBRE_IMAGES are not read.
        if (s >= JeuMemory::NOMBRE_IMAGES)
            break;
        // A photograph is read at the size a card shows, whatever its own.
        QImageReader lecteur(fi.filePath());
        const QSize taille = lecteur.size();
        // A 1024 x 768 photo is read at 256 x 192; a 200 x 100 one keeps its own size.
        if (taille.isValid() && (taille.width() > 256 || taille.height() > 256))
            lecteur.setScaledSize(taille.scaled(256, 256, Qt::KeepAspectRatio));
        const QImage image = lecteur.read();
        if (!image.isNull())
            images[s] = QPixmap::fromImage(image);
        // A .jpg that cannot be read still uses up its slot, which keeps the built-in picture.
        ++s;
    }
    return images;
}

mem_ico::mem_ico(QWidget *parent) : fenetre_memory(JeuMemory::Genre::images, 13, 810, parent)
{
    charger(435, 375);
}

void mem_ico::distribuer()
{
    Dessin3 = charger_images_memory(core::etat().dossier_programme);
    m_jeu->distribuer_images();
}

void mem_ico::dessiner_face(VueCarte *carte, const CarteMemory &c)
{
    const double f = facteur();
    // A picture card is not white, so the yellow fill shows around the picture.
    carte->blanche = false;
    // toInt reads the slot number from the face, and a face that is not a number gives slot 0. A
    // number outside Dessin3 gives a null pixmap, so no picture is drawn.
    carte->image = Dessin3.value(c.face.toInt());
    carte->cadre_face = QRectF(core::px(105, f), core::px(105, f), core::px(1185, f), core::px(1005, f));
}

void ouvrir_wmemory()
{
    auto *w = new Wmemory();
    cadre::montrer_exercice(w);
}

void ouvrir_mem_ico()
{
    auto *w = new mem_ico();
    cadre::montrer_exercice(w);
}

} // namespace jeux
