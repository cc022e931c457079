/*
 * Keeps the run's clock. lire adds the seconds carried over to those since m_depart, so relancer
 * after reporter resumes counting on top of the rounds done.
 */
#include "horloge_exercice.h"

#include "core/horloge.h"

namespace cadre {

void HorlogeExercice::remettre()
{
    m_demarre = false;
    m_depart = 0;
    m_secondes = 0;
    m_reportees = 0;
}

void HorlogeExercice::demarrer()
{
    m_demarre = true;
    m_depart = core::secondes();
    m_secondes = 0;
    m_reportees = 0;
}

void HorlogeExercice::relancer()
{
    m_demarre = true;
    m_depart = core::secondes();
}

int64_t HorlogeExercice::lire()
{
    if (m_demarre)
        m_secondes = m_reportees + core::secondes() - m_depart;
    return m_secondes;
}

void HorlogeExercice::au_moins_une_seconde()
{
    if (m_secondes == 0)
        m_secondes = 1;
}

} // namespace cadre
