#ifndef OMBRIXMEDIATHEQUECOMMON_H
#define OMBRIXMEDIATHEQUECOMMON_H

// Second base shared by the media library's browser and upload wizard; holds nothing.
class OmbrixMediathequeCommon
{
public:
    OmbrixMediathequeCommon() {}
};

#endif // OMBRIXMEDIATHEQUECOMMON_H
