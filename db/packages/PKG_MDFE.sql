-- VORNA_FIS.PKG_MDFE: the texts the MDF-e list shows for a situation, an
-- emission form and an emitter type.
CREATE SCHEMA IF NOT EXISTS pkg_mdfe;

CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado'
           WHEN 'G' THEN 'Denegado' WHEN 'C' THEN 'Cancelado' WHEN 'E' THEN 'Encerrado'
           ELSE p_situacao END;
$$;

CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_forma_emissao(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' ELSE p_forma::text END;
$$;

CREATE OR REPLACE FUNCTION pkg_mdfe.descricao_tipo_emitente(p_tipo numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo
           WHEN 1 THEN 'Prestador de serviço de transporte'
           WHEN 2 THEN 'Transportador de carga própria'
           WHEN 3 THEN 'Prestador de serviço (CT-e globalizado)'
           ELSE p_tipo::text END;
$$;
