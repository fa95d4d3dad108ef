-- The events the authority registered for an NF-e (correction letters,
-- cancellations, manifestations): type code, sequence, time, protocol and
-- the authority's reply.
CREATE TABLE vorna_nfe.nota_fiscal_evento (
  id_nota_fiscal_evento numeric(12) PRIMARY KEY,
  id_nota_fiscal        numeric(12) NOT NULL,
  tipo_evento           varchar(6),
  descricao_evento      varchar(60),
  sequencia             numeric(2),
  data_evento           timestamp(0),
  protocolo             varchar(20),
  codigo_status         numeric(3),
  motivo                varchar(255)
);
CREATE INDEX nota_fiscal_evento_nota ON vorna_nfe.nota_fiscal_evento (id_nota_fiscal);
-- The caption and the label colour (a colour name) the screens show for a
-- situation filter: "C" cancelled, "R" denied, "F" closed.
CREATE OR REPLACE FUNCTION vorna_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(situacao) WHEN 'C' THEN '* Canceladas' WHEN 'R' THEN '* Denegadas' WHEN 'F' THEN '* Fechadas'
                              ELSE situacao END,
         CASE upper(situacao) WHEN 'C' THEN 'clRed' WHEN 'R' THEN 'clPurple' WHEN 'F' THEN 'clNavy'
                              ELSE 'clWindowText' END
$$;
