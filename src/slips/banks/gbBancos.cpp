// The bank rule classes, registered by name when the library is loaded.
#include "slips/banks/gbRegras.h"

// These are declarations only. A const object at namespace scope has internal linkage by default
// in C++, so the extern is what lets this table refer to definitions made in other sources.
extern const TgbClasseBanco TgbBanco001;
extern const TgbClasseBanco TgbBanco004;
extern const TgbClasseBanco TgbBanco021;
extern const TgbClasseBanco TgbBanco033;
extern const TgbClasseBanco TgbBanco094;
extern const TgbClasseBanco TgbBanco104;
extern const TgbClasseBanco TgbBanco212;
extern const TgbClasseBanco TgbBanco224;
extern const TgbClasseBanco TgbBanco237;
extern const TgbClasseBanco TgbBanco246;
extern const TgbClasseBanco TgbBanco275;
extern const TgbClasseBanco TgbBanco329;
extern const TgbClasseBanco TgbBanco341;
extern const TgbClasseBanco TgbBanco347;
extern const TgbClasseBanco TgbBanco356;
extern const TgbClasseBanco TgbBanco399;
extern const TgbClasseBanco TgbBanco409;
extern const TgbClasseBanco TgbBanco422;
extern const TgbClasseBanco TgbBanco453;
extern const TgbClasseBanco TgbBanco457;
extern const TgbClasseBanco TgbBanco479;
extern const TgbClasseBanco TgbBanco604;
extern const TgbClasseBanco TgbBanco643;
extern const TgbClasseBanco TgbBanco653;
extern const TgbClasseBanco TgbBanco707;
extern const TgbClasseBanco TgbBanco745;
extern const TgbClasseBanco TgbBanco748;
extern const TgbClasseBanco TgbBanco756;

// A new bank needs both an extern above and a row here. The text is the lookup key: NomeBanco
// builds "TgbBanco" plus the code, so a misspelt name still compiles but is not found by its code.
void gbRegistrarClassesBanco() {
    static const struct {
        const char *nome;
        const TgbClasseBanco *classe;
    } classes[] = {
    {"TgbBanco001", &TgbBanco001},
    {"TgbBanco004", &TgbBanco004},
    {"TgbBanco021", &TgbBanco021},
    {"TgbBanco033", &TgbBanco033},
    {"TgbBanco094", &TgbBanco094},
    {"TgbBanco104", &TgbBanco104},
    {"TgbBanco212", &TgbBanco212},
    {"TgbBanco224", &TgbBanco224},
    {"TgbBanco237", &TgbBanco237},
    {"TgbBanco246", &TgbBanco246},
    {"TgbBanco275", &TgbBanco275},
    {"TgbBanco329", &TgbBanco329},
    {"TgbBanco341", &TgbBanco341},
    {"TgbBanco347", &TgbBanco347},
    {"TgbBanco356", &TgbBanco356},
    {"TgbBanco399", &TgbBanco399},
    {"TgbBanco409", &TgbBanco409},
    {"TgbBanco422", &TgbBanco422},
    {"TgbBanco453", &TgbBanco453},
    {"TgbBanco457", &TgbBanco457},
    {"TgbBanco479", &TgbBanco479},
    {"TgbBanco604", &TgbBanco604},
    {"TgbBanco643", &TgbBanco643},
    {"TgbBanco653", &TgbBanco653},
    {"TgbBanco707", &TgbBanco707},
    {"TgbBanco745", &TgbBanco745},
    {"TgbBanco748", &TgbBanco748},
    {"TgbBanco756", &TgbBanco756},
    };
    for (const auto &c : classes)
        gbRegistrarClasseBanco(QString::fromLatin1(c.nome), c.classe);
}

namespace {
// The comma expression runs the registration during static initialisation and keeps true as its
// value. C++ fixes no order between the initialisers of different sources, so a static object
// elsewhere must not count on finding a bank class while it is being built.
const bool registradas = (gbRegistrarClassesBanco(), true);
} // namespace
