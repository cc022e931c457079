#pragma once
// The clock of an exercise run: whole seconds counted from the run's start on
// the monotonic clock (core/horloge.h), read at each tick of the window's
// timer. The counted value is the one of the last tick: a tick skipped while
// a dialog is open leaves it as it was. A run of several rounds carries the
// seconds of the rounds done over to the next one.
#include <cstdint>

namespace cadre {

class HorlogeExercice
{
public:
    // Stopped, nothing counted, nothing carried over.
    void remettre();
    // Counts from now; nothing counted or carried over yet.
    void demarrer();
    // The end of a round: the counted seconds are carried over.
    void reporter() { m_reportees = m_secondes; }
    // A new round (or the round begun again) counts from now on top of the
    // seconds carried over; what it had counted since is dropped.
    void relancer();
    // The seconds carried over from the rounds done.
    int64_t reportees() const { return m_reportees; }
    // Stops counting; the counted seconds stay (a series done).
    void arreter() { m_demarre = false; }
    bool demarre() const { return m_demarre; }
    // A tick: the seconds carried over plus those since the start become the
    // counted seconds and are returned. Before the start: 0, nothing read.
    int64_t lire();
    // The counted seconds of the last tick.
    int64_t secondes() const { return m_secondes; }
    // Counts at least one second (a run judged within its first second).
    void au_moins_une_seconde();
    // The end-of-time check: more than `limite` seconds counted.
    bool temps_depasse(int64_t limite) const { return m_secondes > limite; }
    // A tick with the end-of-time check.
    bool tic(int64_t limite)
    {
        lire();
        return temps_depasse(limite);
    }

private:
    bool m_demarre = false;
    int64_t m_depart = 0;
    int64_t m_secondes = 0;
    int64_t m_reportees = 0;
};

} // namespace cadre
