// TF_ImprimeDocumento: the printing of the company's document templates
// (VORNA_GER.DOCUMENTO). The manager prints a template through this
// interface without showing a screen: the template's text laid out by the
// report engine over one record of the parameters, sent to the
// workstation's default printer, or to the PDF file ERP_IMPRESSORA_PDF names.
// A template designer may register another printer; a stand-in keeps each
// request for the callers' tests.
#pragma once

#include "platform/ui/Ui.h"

#include <QList>
#include <QString>

class IImprimeDocumento {
public:
    struct TParametro {
        QString nome, valor;
    };
    virtual ~IImprimeDocumento() = default;
    // Prints template `IdDocumento` with its string parameters, as through
    // the screen's preview button.
    virtual void ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *Sender,
                                         qint64 IdDocumento) = 0;
};

// The report engine's printing. No template of that key, or no printer: a
// warning says so and nothing prints.
class TImprimeDocumentoRelatorio : public IImprimeDocumento {
public:
    void ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *Sender,
                                 qint64 IdDocumento) override;
};

// The stand-in: each request kept, in order.
class TImprimeDocumentoStandIn : public IImprimeDocumento {
public:
    struct TPedido {
        qint64 documento = 0;
        QList<TParametro> parametros;
    };
    QList<TPedido> Pedidos;
    void ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *Sender,
                                 qint64 IdDocumento) override;
};

// The printer in use: the registered one, else the report engine's.
IImprimeDocumento &ImprimeDocumento();
TImprimeDocumentoStandIn &ImprimeDocumentoStandIn();
// Registers the template printer (nullptr: the stand-in again); the former.
IImprimeDocumento *RegistraImprimeDocumento(IImprimeDocumento *impressora);
