#include "barre_outils.h"

#include "core/etat.h"
#include "core/fenetres.h"
#include "core/lancer_exercice.h"

#include <QMouseEvent>
#include <QPainter>

BoutonBarre::BoutonBarre(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("VisualButtonEx1_%1").arg(index));
}

void BoutonBarre::set_image(const QString &chemin) { m_image = chemin; }

void BoutonBarre::mettre_image_a_la_taille()
{
    // The picture is stretched to the button once, when the button has its
    // size, and only that copy is kept (read through an image, not the
    // program-wide pixmap cache): nineteen full-size pictures and their
    // scaled copies would stay in memory for the whole run otherwise. It is
    // stretched as a stretched label does it, smoothly from its pixmap.
    if (m_image.isEmpty() || size().isEmpty() || (!pixmap().isNull() && pixmap().size() == size()))
        return;
    const QImage image = QPixmap::fromImage(QImage(m_image)).toImage();
    setPixmap(QPixmap::fromImage(image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void BoutonBarre::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    mettre_image_a_la_taille();
}

void BoutonBarre::set_bordure(bool b)
{
    if (b == m_bordure)
        return;
    m_bordure = b;
    update();
}

void BoutonBarre::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && isEnabled())
        emit clique(m_index);
}

void BoutonBarre::mouseMoveEvent(QMouseEvent *e)
{
    // Kept here: the bar under the button clears every border on its own moves.
    e->accept();
    emit survole(m_index);
}

void BoutonBarre::enterEvent(QEnterEvent *e)
{
    emit survole(m_index);
    QLabel::enterEvent(e);
}

void BoutonBarre::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (m_bordure) {
        QPainter p(this);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}


namespace {
// Pictures by button index.
const char *const icones[BarreOutils::NOMBRE_BOUTONS] = {
    "closure", "reconstitution", "mots_outils", "mots_eclairs", "phrase_melangee",
    "phrase_incomplete", "phrase_sans_espaces", "lecture_rapide", "mots_identiques", "intrus",
    "ordre_alphabetique", "memory_mots", "memory_images", "quiz", "texte_melange",
    "texte_a_corriger", "liste_eleves", "liste_groupes", "dictee"};
} // namespace

double BarreOutils::gauche(int i)
{
    // The exercises side by side from the left; the dictation under the
    // pupil list's left neighbour, hidden.
    return i <= 15 ? 30 + 525 * i : (i == 16 ? 8880 : (i == 17 ? 9405 : 8460));
}

BarreOutils::BarreOutils(core::MiseEnEchelle &echelle, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAutoFillBackground(true);
    QPalette pb = palette();
    pb.setColor(QPalette::Window, Qt::black);
    setPalette(pb);
    setMouseTracking(true);
    hide();
    for (int i = 0; i < NOMBRE_BOUTONS; ++i) {
        auto *b = new BoutonBarre(i, this);
        echelle.ajouter(b, gauche(i), 30, 495, 555, 0);
        b->set_image(QStringLiteral(":/icones_barre/%1.png").arg(QLatin1String(icones[i])));
        connect(b, &BoutonBarre::clique, this, &BarreOutils::clique);
        connect(b, &BoutonBarre::survole, this, &BarreOutils::survoler);
        m_boutons[i] = b;
    }
    m_boutons[18]->hide();
}

void BarreOutils::mettre_images()
{
    // The hidden buttons too: a hidden widget hears of its size only when shown.
    for (BoutonBarre *b : m_boutons)
        b->mettre_image_a_la_taille();
}

void BarreOutils::legendes()
{
    const core::Etat &e = core::etat();
    const QString bulles[NOMBRE_BOUTONS] = {
        e.txt_closure, e.txt_reconstitution, e.txt_mots_outils, e.txt_mots_eclairs, e.txt_phrase_melangee,
        e.txt_phrase_incomplete, e.txt_phrase_sans_espaces, e.txt_lecture_rapide, e.txt_mots_identiques,
        e.txt_l_intrus, e.txt_ordre_alphabetique, e.txt_memory_mots, e.txt_memory_images, e.txt_quiz,
        e.txt_texte_melange, e.txt_texte_a_corriger, e.txt_liste_des_eleves, e.txt_liste_des_groupes,
        e.txt_dictee};
    for (int i = 0; i < NOMBRE_BOUTONS; ++i)
        m_boutons[i]->setToolTip(bulles[i]);
}

void BarreOutils::activer_boutons()
{
    const core::Fenetres &f = core::fenetres();
    for (int i = 0; i < NOMBRE_BOUTONS; ++i) {
        const bool ok = i <= 15 ? core::exercice_disponible(i + 1)
                                : (i == 16 ? bool(f.eleves) : (i == 17 ? bool(f.classes) : false));
        m_boutons[i]->setEnabled(ok);
    }
}

void BarreOutils::survoler(int index)
{
    for (BoutonBarre *b : m_boutons)
        b->set_bordure(b->index() == index);
}

void BarreOutils::effacer_bordures() { survoler(-1); }

void BarreOutils::mouseMoveEvent(QMouseEvent *e)
{
    // Between two pictures: no border.
    effacer_bordures();
    QWidget::mouseMoveEvent(e);
}
