// The TX2 document of a cargo manifest (MDF-e, layout 3.00): the header
// lines, the main group and every group in the layout's fixed order, read
// from the manifest's rows on "Data_Base", and the store of the text on the
// manifest. The manager's batch send concatenates the documents after its
// "Formato=tx2" line.
//
// Each group is one query whose column labels are the TX2 field names (letter
// case included, so every label is quoted) and whose last column is a key the
// writer never turns into a line. Numbers leave the database already
// formatted, with a point as decimal separator.
#pragma once

#include "edocs/core/TX2Grupos.h"
#include "edocs/core/U_eDoc_Tipos.h"

#include <functional>

namespace edoc {

class TMDFeTX2 {
public:
    // Whether a technical note (code, version) is in force for the manifest:
    // the manager's notaTecnicaVigente.
    using Vigencia = std::function<bool(const QString &CodigoTecnico, double Versao, qint64 IdMDFe)>;

    TMDFeTX2(EscritorTX2 Escreve, LogTX2 Log, Vigencia Vigente);

    // Fills mdfe.MDFe and mdfe.chave_acesso, then stores the text. A manifest
    // without access key raises EeDoc ("Atenção! A Chave de acesso não foi
    // gerada corretamente!"); a failed group query propagates.
    void montarTX2MDFe(TMDFe &mdfe, double lote);
    // What the authority needs of a manifest before it is sent: a loading
    // municipality, the traction vehicle, a driver and an electronic document
    // to unload; the message naming what is missing (empty when complete).
    static QString FaltasParaEnvio(qint64 IdMDFe);
    // ARQUIVO_TX2 of the manifest set to the text; a failure does not stop
    // the send, it leaves a red log line that names it.
    void gravarTX2MDFe(const TMDFe &mdfe);

    // The notes' flags of the manifest (montarTX2MDFe reads them; a group
    // writer called alone needs them read first).
    void lerNotasTecnicas(qint64 IdMDFe);

    // ---- the group writers (each opens its query, writes one block per row
    // and closes it, also on error)
    void incluirMunCarregaMDFe(TMDFe &mdfe);
    void incluirPercursoMDFe(TMDFe &mdfe);
    void incluirMunDescargaMDFe(TMDFe &mdfe);
    void incluirCTeMDFe(TMDFe &mdfe, const QString &CodigoIBGE);
    void incluirNFeMDFe(TMDFe &mdfe, const QString &CodigoIBGE);
    void incluirLacresMDFe(TMDFe &mdfe);
    void incluirRodoviarioMDFe(TMDFe &mdfe);
    void gerarTagsCIOT(TMDFe &mdfe);
    void incluirCondutorMDFe(TMDFe &mdfe);
    void incluirReboqueMDFe(TMDFe &mdfe);
    void incluirValePedagioMDFe(TMDFe &mdfe);
    void gerarTagsContratante(TMDFe &mdfe);
    void gerarTagsSeguroMDFe(TMDFe &mdfe);
    void incluirPagamentoMDFe(TMDFe &mdfe);
    void incluirComponentesMDFe(TMDFe &mdfe);
    void incluirPrazoMDFe(TMDFe &mdfe);

    // The main group's query text (its labels are the TX2 names).
    static QString Q_TagsMDFe();

private:
    // The notes' flags of the manifest being built (1 in force, 0 not).
    int NT_2021_001 = 0, NT_2021_002 = 0, NT_2022_001 = 0;
    EscritorTX2 Escreve_;
    LogTX2 Log_;
    Vigencia Vigente_;
};

} // namespace edoc
