/*
 * Moves an index round a list, past either end.
 */
#include "core/session/cyclicstep.h"

int CyclicStep(int current, int count, int step)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return step > 0 ? 0 : count - 1;
    // Adding count lifts a negative remainder: (0 - 1) % 5 is -1, then 4.
    return ((current + step) % count + count) % count;
}
