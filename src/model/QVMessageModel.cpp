/*
 * Creates the shared message model on first use and returns it.
 */
#include "model/QVMessageModel.h"

namespace rummy::model {

QVMessageModel& QVMessageModel::getInstance() {
    static QVMessageModel instance;
    return instance;
}

} // namespace rummy::model
