// The CNAB 240 writing frame shared by Banco Real, Bradesco 240 and the
// generic CNAB 240 layout: file header, one lote per purpose/modality pair
// of the batch, the items' segments, lote and file trailers.
#pragma once

#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"

#include <initializer_list>

namespace remessa {

class GeradorCnab240 : public GeradorRemessa {
public:
    GeradorCnab240(cnab240::Membro membro, TF_Enviar_Pagamento_Banco &FormEnvio,
                   TF_Enviar_Pagamento_Banco_Senha &Dialogo);

protected:
    void GravaArquivo(GravadorRemessa &gravador) override;

    // The item's modality as two digits.
    static QString Modalidade(const Campos &item);
    static bool Em(const QString &modalidade, std::initializer_list<const char *> lista);

    // Item checks shared by the members (numbered as the members order them).
    void CodigoBancoFornecedor(const Campos &item, std::initializer_list<const char *> modalidades);
    void AgenciaDigitoContaDigito(const Campos &item, std::initializer_list<const char *> modalidades);
    void AgenciaDigito(const Campos &item);
    void CarteiraBradesco(const Campos &item);
    // Slips: bar-code data present (31) and, with a document value, the
    // rebuilt bar code passing its own check digit (30 and 31).
    void CodigoBarras(const Campos &item);
    void ConfereCodigoBarras(const Campos &item);
    bool CodigoBarrasConfere(const Campos &item) const;
    void VerificaFatorVencimento(const Campos &item);
    void NumeroTitulo(const Campos &item);
    // The item must reach the file: a modality with segments in this layout
    // and a purpose (the lotes are the purpose/modality pairs).
    void VerificaGravavel(const Campos &item);

    cnab240::Membro membro_;
};

} // namespace remessa
