#ifndef OMBRIXSINGLETONV1_H
#define OMBRIXSINGLETONV1_H

#include <QPointer>

namespace OmbrixSingleton {

// One instance of T for the process, made on first use and never deleted here.
// The pointer is guarded: when a Qt parent destroys the instance, the next call
// makes a fresh one instead of handing out a dead object.
template <typename T>
class OmbrixSingletonV1
{
public:
    static T *instance()
    {
        if (s_instance.isNull())
            s_instance = new T();
        return s_instance.data();
    }

protected:
    OmbrixSingletonV1() = default;
    ~OmbrixSingletonV1() = default;

private:
    static inline QPointer<T> s_instance;
};

} // namespace OmbrixSingleton

#endif // OMBRIXSINGLETONV1_H
