#ifndef OMBRIXEVALUATIONV1_H
#define OMBRIXEVALUATIONV1_H

namespace obx {
// Evaluation of an answer or an exercise; the number is what the answer log stores.
enum OBX_EVAL { evalA = 0, evalB, evalC, evalD, evalY, evalZ };
} // namespace obx

#endif // OMBRIXEVALUATIONV1_H
