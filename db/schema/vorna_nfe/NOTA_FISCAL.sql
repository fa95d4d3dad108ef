-- Electronic fiscal documents (NF-e) the module reads: an incoming invoice
-- names its own by ID_NOTA_FISCAL. EMITENTE 0: issued by the company itself;
-- SITUACAO "A" authorised, "C" cancelled, "R" denied.
CREATE TABLE vorna_nfe.nota_fiscal (
  id_nota_fiscal   numeric(12) PRIMARY KEY,
  codigo_empresa   numeric(4),
  especie          varchar(5),
  serie            varchar(3),
  numero           numeric(10),
  situacao         varchar(1),
  emitente         numeric(1) DEFAULT 1,
  forma_emissao    numeric(1),
  chave_acesso     varchar(44),
  usuario_criacao  varchar(30),
  data_criacao     timestamp(0)
);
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
