#ifndef OMBRIXLOMNAMESPACES_H
#define OMBRIXLOMNAMESPACES_H

// The namespace names and schema location of the public metadata standards, in one place.
namespace OmbrixLOMNamespaces {

// IEEE LOM XML binding (IEEE 1484.12.3) and its schema for LOM version 1.0.
inline const char *lom()
{
    return "http://ltsc.ieee.org/xsd/LOM";
}
inline const char *lomSchemaLocation()
{
    return "http://ltsc.ieee.org/xsd/lomv1.0/lom.xsd";
}
// French application profiles.
inline const char *lomfr()
{
    return "http://www.lom-fr.fr/xsd/LOMFR";
}
inline const char *scolomfr()
{
    return "http://www.lom-fr.fr/xsd/SCOLOMFR";
}
// W3C XML Schema instance.
inline const char *xsi()
{
    return "http://www.w3.org/2001/XMLSchema-instance";
}

} // namespace OmbrixLOMNamespaces

#endif // OMBRIXLOMNAMESPACES_H
