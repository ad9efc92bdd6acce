// The recognisers that exist, one line each, in the order the vote runs
// them: the small letters a..z, then the capitals A, B, D, E, F, G, H, I, J,
// L, M, N, Q, R, T, U, Y. The entry 'k' answers for both k and K.
#include <iterator>

#include "recog/letters/recognisers.h"
#include "recog/letters/vote.h"

namespace {

const RecogniserEntry RecogniserList[] = {
    {'a', recogniseA},
    {'b', recogniseB},
    {'c', recogniseC},
    {'d', recogniseD},
    {'e', recogniseE},
    {'f', recogniseF},
    {'g', recogniseG},
    {'h', recogniseH},
    {'i', recogniseI},
    {'j', recogniseJ},
    {'k', recogniseK},
    {'l', recogniseL},
    {'m', recogniseM},
    {'n', recogniseN},
    {'o', recogniseO},
    {'p', recogniseP},
    {'q', recogniseQ},
    {'r', recogniseR},
    {'s', recogniseS},
    {'t', recogniseT},
    {'u', recogniseU},
    {'v', recogniseV},
    {'w', recogniseW},
    {'x', recogniseX},
    {'y', recogniseY},
    {'z', recogniseZ},
    {'A', recogniseCapitalA},
    {'B', recogniseCapitalB},
    {'D', recogniseCapitalD},
    {'E', recogniseCapitalE},
    {'F', recogniseCapitalF},
    {'G', recogniseCapitalG},
    {'H', recogniseCapitalH},
    {'I', recogniseCapitalI},
    {'J', recogniseCapitalJ},
    {'L', recogniseCapitalL},
    {'M', recogniseCapitalM},
    {'N', recogniseCapitalN},
    {'Q', recogniseCapitalQ},
    {'R', recogniseCapitalR},
    {'T', recogniseCapitalT},
    {'U', recogniseCapitalU},
    {'Y', recogniseCapitalY},
};

}  // namespace

extern const RecogniserTable RegisteredRecognisers;
const RecogniserTable RegisteredRecognisers{RecogniserList, static_cast<int>(std::size(RecogniserList))};
