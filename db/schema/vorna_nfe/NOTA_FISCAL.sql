-- Electronic fiscal documents (NF-e): an incoming invoice names its own by
-- ID_NOTA_FISCAL; the e-document manager keeps number, series and access
-- key, the situation ('D' keying, 'P' processing, 'A' authorised, 'C'
-- cancelled, 'G'/'R' denied), the authority's protocol and dates, the TX2
-- text sent. EMITENTE 0: issued by the company itself.
CREATE TABLE vorna_nfe.nota_fiscal (
  id_nota_fiscal             numeric(12) PRIMARY KEY,
  codigo_empresa             numeric(4),
  especie                    varchar(5),
  serie                      varchar(3),
  numero                     numeric(10),
  numero_nota                numeric(9),
  modelo_documento           varchar(2)  DEFAULT '55',
  tipo_documento             numeric(1)  DEFAULT 1,
  situacao                   varchar(1)  DEFAULT 'D',
  emitente                   numeric(1) DEFAULT 1,
  forma_emissao              numeric(1),
  chave_acesso               varchar(44),
  usuario_criacao            varchar(30),
  data_criacao               timestamp(0),
  data_emissao               timestamp(0),
  data_autorizacao           timestamp(0),
  numero_protocolo           varchar(20),
  usuario_transmissao        varchar(30),
  data_cancelamento          timestamp(0),
  protocolo_cancelamento     varchar(20),
  justificativa_cancelamento varchar(255),
  observacoes                varchar(4000),
  categoria                  numeric(10),
  arquivo_tx2                text,
  -- the outgoing invoice it was sent for, and its document number there
  sequencial_nota_saida      numeric(12),
  numero_documento           numeric(10)
);
CREATE INDEX nota_fiscal_nota_saida ON vorna_nfe.nota_fiscal (sequencial_nota_saida);
-- Correction letters of an NF-e.
CREATE TABLE vorna_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce numeric(12) PRIMARY KEY,
  id_nota_fiscal     numeric(12) NOT NULL,
  sequencia          numeric(2),
  correcao           varchar(1000),
  data               timestamp(0)
);
CREATE INDEX nota_fiscal_cce_nota ON vorna_nfe.nota_fiscal_cce (id_nota_fiscal);

-- A situation letter as the screens show it: "NF" for an NF-e's own
-- situation, "NE" for an incoming invoice's.
CREATE OR REPLACE FUNCTION vorna_nfe.descricao_situacao(p_situacao varchar, p_tipo varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(p_tipo) = 'NF' THEN
           CASE p_situacao WHEN 'A' THEN 'AUTORIZADA' WHEN 'C' THEN 'CANCELADA' WHEN 'R' THEN 'DENEGADA'
                           WHEN 'E' THEN 'EM DIGITAÇÃO' WHEN 'T' THEN 'TRANSMITIDA' WHEN 'I' THEN 'INUTILIZADA'
                           WHEN 'J' THEN 'REJEITADA' ELSE 'NÃO TRANSMITIDA' END
         ELSE
           CASE p_situacao WHEN 'A' THEN 'ABERTA' WHEN 'C' THEN 'CANCELADA' WHEN 'R' THEN 'DENEGADA'
                           WHEN 'D' THEN 'DIVERGÊNCIAS' WHEN 'V' THEN 'ADVERTÊNCIAS' ELSE 'FECHADA' END
         END
$$;
-- The NF-e issue form (tpEmis) by its code.
CREATE OR REPLACE FUNCTION vorna_nfe.descricao_forma_emissao(p_forma numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'NORMAL' WHEN 2 THEN 'CONTINGÊNCIA FS' WHEN 3 THEN 'CONTINGÊNCIA SCAN'
                      WHEN 4 THEN 'CONTINGÊNCIA DPEC' WHEN 5 THEN 'CONTINGÊNCIA FS-DA' WHEN 6 THEN 'CONTINGÊNCIA SVC-AN'
                      WHEN 7 THEN 'CONTINGÊNCIA SVC-RS' WHEN 9 THEN 'CONTINGÊNCIA OFF-LINE' ELSE 'NORMAL' END
$$;
-- The invoice's destination entity (the MDF-e e-mail reaches its billing
-- addresses).
ALTER TABLE vorna_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_entidade_destino numeric(10);
